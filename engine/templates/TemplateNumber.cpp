/*
 * Reads template integers, turning a value JsonNumberAs cannot fit into an int into an exception.
 */
#include "engine/templates/TemplateNumber.h"

#include <stdexcept>
#include <string>

#include "engine/core/JsonNumber.h"

namespace engine {

int TemplateInt(const nlohmann::json& value) {
  // Tested first so that text or null is reported by its type, not as out of range.
  if (!value.is_number()) throw std::invalid_argument(std::string("expected a number, found ") + value.type_name());
  if (const auto number = JsonNumberAs<int>(value, FractionRule::TowardZero)) return *number;
  throw std::out_of_range("a number out of the range of int");
}

int TemplateInt(const nlohmann::json& properties, const char* key, int fallback) {
  const auto found = properties.find(key);
  // A key present with null is not absent and throws.
  return found == properties.end() ? fallback : TemplateInt(*found);
}

}  // namespace engine
