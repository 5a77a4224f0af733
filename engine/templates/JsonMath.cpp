/*
 * Supplies the from_json and to_json overloads that nlohmann::json finds by argument-dependent
 * lookup. Array forms are checked for length before any component is read, and components that may
 * be absent get a default. Rejected forms raise the library's own type_error, so callers handle
 * them like any other JSON type mismatch.
 */
#include "engine/templates/JsonMath.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

float Component(const nlohmann::json& array, std::size_t index, float missing) {
  return index < array.size() ? array.at(index).get<float>() : missing;
}

void RequireArray(const nlohmann::json& json, std::size_t minimum, const char* what) {
  if (!json.is_array() || json.size() < minimum || json.size() > 4) {
    throw nlohmann::json::type_error::create(302, std::string(what) + " must be an array of numbers", &json);
  }
}

std::uint8_t HexByte(const std::string& text, std::size_t at, const nlohmann::json& json) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text.substr(at, 2), &used, 16);
    // stoi stops quietly at the first bad character, so "1G" gives used == 1 and is refused below.
    // "GG" makes it throw invalid_argument, a logic_error, and ends at the same throw.
    if (used == 2) return static_cast<std::uint8_t>(value);
  } catch (const std::logic_error&) {
  }
  throw nlohmann::json::type_error::create(302, "colour text must be #RRGGBB or #RRGGBBAA", &json);
}

}  // namespace

void from_json(const nlohmann::json& json, Vector2& value) {
  RequireArray(json, 2, "a vector");
  value = {Component(json, 0, 0), Component(json, 1, 0)};
}

void to_json(nlohmann::json& json, const Vector2& value) { json = {value.x, value.y}; }

void from_json(const nlohmann::json& json, Vector3& value) {
  RequireArray(json, 2, "a vector");
  value = {Component(json, 0, 0), Component(json, 1, 0), Component(json, 2, 0)};
}

void to_json(nlohmann::json& json, const Vector3& value) { json = {value.x, value.y, value.z}; }

void from_json(const nlohmann::json& json, Color& value) {
  if (json.is_string()) {
    const auto text = json.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
      throw nlohmann::json::type_error::create(302, "colour text must be #RRGGBB or #RRGGBBAA", &json);
    }
    // The pairs start at 1, 3, 5 and 7, after the '#'. "#FF000080" gives 255, 0, 0 and alpha 128,
    // while seven characters mean an opaque 255.
    const std::uint8_t alpha = text.size() == 9 ? HexByte(text, 7, json) : 255;
    value = Color::FromRgba8(HexByte(text, 1, json), HexByte(text, 3, json), HexByte(text, 5, json), alpha);
    return;
  }
  RequireArray(json, 3, "a colour");
  // Three entries are guaranteed by now, so the default of 1 only ever applies to alpha.
  value = {Component(json, 0, 1), Component(json, 1, 1), Component(json, 2, 1), Component(json, 3, 1)};
}

void to_json(nlohmann::json& json, const Color& value) { json = {value.r, value.g, value.b, value.a}; }

}  // namespace engine
