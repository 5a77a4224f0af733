/*
 * Reads an ease from JSON properties, keeping an absent key apart from an unknown name.
 */
#include "framework/Scripts/Utils/TemplateProperties.h"

#include <stdexcept>

namespace Corvath::Utils {

engine::Ease TemplateProperties::Ease(const nlohmann::json& properties, const char* key, engine::Ease fallback) {
  // Must come first, because operator[] on a const json requires the key to exist.
  if (!properties.contains(key)) return fallback;
  const std::string name = properties[key].get<std::string>();
  const auto ease = engine::ParseEase(name);
  if (!ease) throw std::invalid_argument("unknown ease '" + name + "'");
  return *ease;
}

}  // namespace Corvath::Utils
