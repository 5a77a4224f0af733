#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/JsonMember.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/TypeName.h"

namespace Corvath::Configs {

// Reading of configuration values: null leaves a member at its constructor value (null at the top gives
// an empty value), enumerations are read by member name or number (in lists and maps too, and as map
// keys), record members are matched by name exactly first and then ignoring letter case, and JSON members
// the record lacks are ignored.
template <class T>
void ReadJsonInto(const nlohmann::json& json, T& target);

template <class T>
T ReadJson(const nlohmann::json& json) {
  T value{};
  ReadJsonInto(json, value);
  return value;
}

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsList : std::false_type {};
template <class T, class Allocator>
struct IsList<std::vector<T, Allocator>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class Compare, class Allocator>
struct IsMap<std::map<K, V, Compare, Allocator>> : std::true_type {};
template <class K, class V, class Hash, class Equal, class Allocator>
struct IsMap<std::unordered_map<K, V, Hash, Equal, Allocator>> : std::true_type {};

// Maps are JSON objects: their keys are texts or enumeration names (or numbers written as text).
template <class Map>
struct HasTextKeys : std::bool_constant<engine::NamedEnum<typename Map::key_type> ||
                                        std::is_constructible_v<typename Map::key_type, const std::string&>> {};

template <class E>
E ReadEnum(const std::string& text) {
  const std::optional<E> value = engine::ParseEnum<E>(text);
  if (!value) throw std::invalid_argument("'" + text + "' is no " + engine::TypeName<E>());
  return *value;
}

template <class K>
K ReadKey(const std::string& text) {
  if constexpr (engine::NamedEnum<K>) {
    return ReadEnum<K>(text);
  } else {
    return K(text);
  }
}

[[noreturn]] inline void WrongKind(const nlohmann::json& json, const std::string& expected) {
  throw nlohmann::json::type_error::create(302, "type must be " + expected + ", but is " + json.type_name(), &json);
}

// Fractions are cut toward zero, as the JSON library does; a number outside T is an error, not an overflow.
template <std::integral T>
T ReadInteger(const nlohmann::json& json) {
  if (!json.is_number()) WrongKind(json, "number");
  if (const auto value = engine::JsonNumberAs<T>(json, engine::FractionRule::TowardZero)) return *value;
  throw std::out_of_range(json.dump() + " is out of the range of " + engine::TypeName<T>());
}

// A null element has no constructor value to keep: the JSON library answers it (an error for numbers and
// enumerations, an empty record for records).
template <class T>
void ReadElement(const nlohmann::json& json, T& target) {
  if constexpr (!IsOptional<T>::value) {
    if (json.is_null()) {
      json.get_to(target);
      return;
    }
  }
  ReadJsonInto(json, target);
}

}  // namespace detail

template <class T>
void ReadJsonInto(const nlohmann::json& json, T& target) {
  if (json.is_null()) {
    if constexpr (detail::IsOptional<T>::value) target.reset();
    return;
  }
  if constexpr (engine::NamedEnum<T>) {
    if (json.is_number_integer()) {
      target = static_cast<T>(detail::ReadInteger<std::underlying_type_t<T>>(json));
      return;
    }
    target = detail::ReadEnum<T>(json.get<std::string>());
  } else if constexpr (std::integral<T> && !std::is_same_v<T, bool>) {
    target = detail::ReadInteger<T>(json);
  } else if constexpr (detail::IsOptional<T>::value) {
    target.emplace();
    ReadJsonInto(json, *target);
  } else if constexpr (detail::IsList<T>::value) {
    if (!json.is_array()) detail::WrongKind(json, "array");
    T list;
    list.reserve(json.size());
    for (const nlohmann::json& element : json) {
      typename T::value_type value{};
      detail::ReadElement(element, value);
      list.push_back(std::move(value));
    }
    target = std::move(list);
  } else if constexpr (std::conjunction_v<detail::IsMap<T>, detail::HasTextKeys<T>>) {
    if (!json.is_object()) detail::WrongKind(json, "object");
    T map;
    for (const auto& [key, value] : json.items()) {
      detail::ReadElement(value, map[detail::ReadKey<typename T::key_type>(key)]);
    }
    target = std::move(map);
  } else {
    json.get_to(target);
  }
}

// How configuration records map their members: names matched exactly first and then ignoring letter case,
// a null member read as a value (it empties an optional member and leaves any other as it is), values read
// as ReadJsonInto reads them, and a record that is null or no object read as nothing.
struct ConfigRecordPolicy {
  static constexpr engine::JsonNames kNames = engine::JsonNames::ExactThenIgnoringCase;
  static constexpr engine::JsonNulls kNulls = engine::JsonNulls::ReadAsValue;
  static void CheckRecord(const nlohmann::json&, std::string_view) {}
  template <class T>
  static void ReadValue(const nlohmann::json& value, std::string_view, T& target) {
    ReadJsonInto(value, target);
  }
};

// One member of a record under a name of its own, read the configuration records' way.
template <class T>
void ReadMember(const nlohmann::json& object, std::string_view name, T& target) {
  engine::ReadJsonMember<ConfigRecordPolicy>(object, name, target);
}

}  // namespace Corvath::Configs

// Declares how a configuration record is read from JSON, member by member under their own names:
//   MORDANE_CONFIG_RECORD(WalletDefaults, currencies)
// Use it in the record's namespace.
#define MORDANE_CONFIG_RECORD(Type, ...) \
  ENGINE_JSON_READER(::Corvath::Configs::ConfigRecordPolicy, nlohmann::json, Type, __VA_ARGS__)
