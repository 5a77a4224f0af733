#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/TypeName.h"
#include "framework/saves/SaveDocument.h"
#include "framework/saves/SaveFormatError.h"
#include "framework/saves/SaveTime.h"

// The JSON rules of save records: absent values are left out, enumerations go by name (a member's number
// is read too), date-times and time spans by their text forms. A record states its members once:
//
//   struct RateUsSave : Corvath::Saves::ISaveComponent { int shownCount = 0; std::optional<UtcTime> lastShown; };
//   CORVATH_SAVE_FIELDS(RateUsSave, shownCount, lastShown)
//
// which defines the record's to_json/from_json (found by nlohmann through the record's namespace, so use it
// in that namespace). A member missing from a document keeps the value the record is created with.
namespace Corvath::Saves::SaveJson {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
// Lists are vectors, or deques where a record's entries are held by reference and must stay put on append.
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsList<std::deque<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
Json ToJson(const T& value);
template <class T>
T FromJson(const Json& json);

template <class T>
Json ToJson(const T& value) {
  if constexpr (engine::NamedEnum<T>) {
    return engine::EnumToName(value);
  } else if constexpr (std::is_same_v<T, UtcTime>) {
    return FormatUtcTime(value);
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    return FormatTimeSpan(value);
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (IsList<T>::value) {
    Json array = Json::array();
    array.get_ref<Json::array_t&>().reserve(value.size());
    for (const auto& item : value) array.push_back(ToJson(item));
    return array;
  } else if constexpr (IsStringMap<T>::value) {
    Json object = Json::object();
    for (const auto& [key, item] : value) {
      if (auto itemJson = ToJson(item); !itemJson.is_null()) object[key] = std::move(itemJson);
    }
    return object;
  } else {
    return Json(value);
  }
}

// A whole number that fits T; a number out of its range or with a fraction is a SaveFormatError, never a
// conversion that overflows.
template <std::integral T>
T IntegerFromJson(const Json& json) {
  if (!json.is_number()) throw SaveFormatError("expected a whole number, found " + std::string(json.type_name()));
  if (const auto value = engine::JsonNumberAs<T>(json, engine::FractionRule::WholeOnly)) return *value;
  throw SaveFormatError("a number out of the range of " + engine::TypeName<T>());
}

template <engine::NamedEnum E>
bool IsEnumMember(E value) {
  for (const auto& entry : engine::EnumNames<E>::entries) {
    if (entry.first == value) return true;
  }
  return false;
}

// A member by its name or its number; any other number is refused, never cast into a value the enumeration
// does not have.
template <engine::NamedEnum E>
E EnumFromJson(const Json& json) {
  std::optional<E> value;
  if (json.is_number()) value = static_cast<E>(IntegerFromJson<std::underlying_type_t<E>>(json));
  if (json.is_string()) value = engine::ParseEnum<E>(json.get_ref<const std::string&>());
  if (value && IsEnumMember(*value)) return *value;
  throw SaveFormatError("a value that is not a member of " + engine::TypeName<E>());
}

template <class T>
T FromJson(const Json& json) {
  if constexpr (engine::NamedEnum<T>) {
    return EnumFromJson<T>(json);
  } else if constexpr (std::is_same_v<T, UtcTime>) {
    return ParseUtcTime(json.get_ref<const std::string&>());
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    return ParseTimeSpan(json.get_ref<const std::string&>());
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) return std::nullopt;
    return FromJson<typename T::value_type>(json);
  } else if constexpr (IsList<T>::value) {
    if (!json.is_array()) throw SaveFormatError("expected a list, found " + std::string(json.type_name()));
    T list;
    for (const auto& item : json) list.push_back(FromJson<typename T::value_type>(item));
    return list;
  } else if constexpr (IsStringMap<T>::value) {
    if (!json.is_object()) throw SaveFormatError("expected an object, found " + std::string(json.type_name()));
    T map;
    for (const auto& [key, item] : json.items()) map.emplace(key, FromJson<typename T::mapped_type>(item));
    return map;
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    return IntegerFromJson<T>(json);
  } else {
    return json.get<T>();
  }
}

void RequireObject(const Json& json, std::string_view typeName);

// How save records map their members: names matched exactly, a null member keeps its value, values read
// and written by FromJson and ToJson, an error naming the member, and a record that is no object refused.
struct SaveRecordPolicy {
  static constexpr engine::JsonNames kNames = engine::JsonNames::Exact;
  static constexpr engine::JsonNulls kNulls = engine::JsonNulls::Keep;
  static void CheckRecord(const Json& json, std::string_view typeName) { RequireObject(json, typeName); }
  template <class T>
  static void ReadValue(const Json& json, std::string_view name, T& value) {
    try {
      value = FromJson<T>(json);
    } catch (const std::exception& error) {
      throw SaveFormatError("\"" + std::string(name) + "\": " + error.what());
    }
  }
  template <class T>
  static Json WriteValue(const T& value) {
    return ToJson(value);
  }
};

// Writes the member unless its value is absent.
template <class T>
void Write(Json& object, std::string_view name, const T& value) {
  engine::WriteJsonMember<SaveRecordPolicy>(object, name, value);
}

// A member that is missing or null keeps its current value. An error names the member.
template <class T>
void Read(const Json& object, std::string_view name, T& value) {
  engine::ReadJsonMember<SaveRecordPolicy>(object, name, value);
}

}  // namespace Corvath::Saves::SaveJson

#define CORVATH_SAVE_FIELDS(Type, ...)                                                                        \
  ENGINE_JSON_WRITER(::Corvath::Saves::SaveJson::SaveRecordPolicy, ::Corvath::Saves::Json, Type, __VA_ARGS__) \
  ENGINE_JSON_READER(::Corvath::Saves::SaveJson::SaveRecordPolicy, ::Corvath::Saves::Json, Type, __VA_ARGS__)
