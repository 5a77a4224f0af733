/*
 * Copies members of parsed JSON into typed fields, strict about types but lenient about absence.
 * The Read overloads look a member up through Find or FindArray, leave the field alone when
 * nothing comes back, and otherwise check the JSON type before they convert. A value of the wrong
 * type ends in ContentError, as does one refused by the Require functions.
 */
#include "tools/levelgen/JsonFields.h"

#include "engine/core/JsonMember.h"

#include <cmath>
#include <limits>

namespace levelgen::JsonFields {

namespace {

// Marked noreturn because ToInt ends in this call with no return after it.
[[noreturn]] void WrongType(std::string_view name, std::string_view expected) {
  throw ContentError("member \"" + std::string(name) + "\" is not " + std::string(expected));
}

}  // namespace

const nlohmann::json* Find(const nlohmann::json& object, std::string_view name) {
  const nlohmann::json* match = engine::FindMemberIgnoringCase(object, name);
  // A null member is reported as absent, so the type checks that follow a Find do not see it and
  // cannot refuse it.
  return match != nullptr && match->is_null() ? nullptr : match;
}

int ToInt(const nlohmann::json& value, std::string_view what) {
  if (value.is_number_integer()) {
    const auto wide = value.get<std::int64_t>();
    if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
      return static_cast<int>(wide);
    }
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    // A whole float is accepted, so 3.0 gives 3 while 3.5 is refused. The magnitude test must come
    // before the cast, because converting an out-of-range double to int is undefined; NaN fails
    // the floor comparison and infinity the bound.
    if (std::floor(number) == number && std::fabs(number) < 2147483647.0) {
      return static_cast<int>(number);
    }
  }
  WrongType(what, "a 32-bit integer");
}

void Read(const nlohmann::json& object, std::string_view name, int& field) {
  if (const auto* value = Find(object, name)) {
    field = ToInt(*value, name);
  }
}

void Read(const nlohmann::json& object, std::string_view name, float& field) {
  if (const auto* value = Find(object, name)) {
    if (!value->is_number()) {
      WrongType(name, "a number");
    }
    field = value->get<float>();
  }
}

void Read(const nlohmann::json& object, std::string_view name, bool& field) {
  if (const auto* value = Find(object, name)) {
    if (!value->is_boolean()) {
      WrongType(name, "a boolean");
    }
    field = value->get<bool>();
  }
}

void Read(const nlohmann::json& object, std::string_view name, std::string& field) {
  if (const auto* value = Find(object, name)) {
    if (!value->is_string()) {
      WrongType(name, "a string");
    }
    field = value->get<std::string>();
  }
}

void Read(const nlohmann::json& object, std::string_view name, std::vector<std::string>& field) {
  if (const auto* array = FindArray(object, name)) {
    // Cleared only once an array is found, so the text replaces the default list instead of adding
    // to it, and [] gives an empty list. A non-string item throws with the earlier items already
    // stored.
    field.clear();
    for (const auto& item : *array) {
      if (!item.is_string()) {
        WrongType(name, "an array of strings");
      }
      field.push_back(item.get<std::string>());
    }
  }
}

const nlohmann::json* FindArray(const nlohmann::json& object, std::string_view name) {
  const auto* value = Find(object, name);
  if (value != nullptr && !value->is_array()) {
    WrongType(name, "an array");
  }
  return value;
}

void RequireObject(const nlohmann::json& value, std::string_view what) {
  if (!value.is_object()) {
    throw ContentError(std::string(what) + " is not a JSON object");
  }
}

void RequireArray(const nlohmann::json& value, std::string_view what) {
  if (!value.is_array()) {
    throw ContentError(std::string(what) + " is not a JSON array");
  }
}

}  // namespace levelgen::JsonFields
