#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/TypeName.h"
#include "framework/configs/ConfigKeys.h"

namespace Corvath::Configs {

// Reading of configuration values: null leaves a member at its constructor value (null at the top gives
// an empty value), enumerations are read by member name or number, record members are matched by name
// exactly first and then ignoring letter case, and JSON members the record lacks are ignored.
template <class T>
void ReadJsonInto(const nlohmann::json& json, T& target);

template <class T>
T ReadJson(const nlohmann::json& json) {
  T value{};
  ReadJsonInto(json, value);
  return value;
}

namespace detail {

inline const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  if (const auto exact = object.find(name); exact != object.end()) return &*exact;
  for (const auto& [memberName, value] : object.items()) {
    if (EqualsIgnoringCase(memberName, name)) return &value;
  }
  return nullptr;
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace detail

template <class T>
void ReadJsonInto(const nlohmann::json& json, T& target) {
  if (json.is_null()) {
    if constexpr (detail::IsOptional<T>::value) target.reset();
    return;
  }
  if constexpr (engine::NamedEnum<T>) {
    if (json.is_number_integer()) {
      target = static_cast<T>(json.get<std::underlying_type_t<T>>());
      return;
    }
    const std::optional<T> value = engine::ParseEnum<T>(json.get<std::string>());
    if (!value) throw std::invalid_argument("'" + json.get<std::string>() + "' is no " + engine::TypeName<T>());
    target = *value;
  } else if constexpr (detail::IsOptional<T>::value) {
    target.emplace();
    ReadJsonInto(json, *target);
  } else {
    json.get_to(target);
  }
}

// One member of a record: absent or null leaves the target as it is.
template <class T>
void ReadMember(const nlohmann::json& object, std::string_view name, T& target) {
  if (const nlohmann::json* value = detail::FindMember(object, name)) ReadJsonInto(*value, target);
}

}  // namespace Corvath::Configs

#define MORDANE_CONFIG_READ_MEMBER(member) \
  ::Corvath::Configs::ReadMember(mordane_json, #member, mordane_record.member);

// Declares how a configuration record is read from JSON, member by member under their own names:
//   MORDANE_CONFIG_RECORD(WalletDefaults, currencies)
// Use it in the record's namespace.
#define MORDANE_CONFIG_RECORD(Type, ...)                                                \
  inline void from_json(const nlohmann::json& mordane_json, Type& mordane_record) {     \
    if (mordane_json.is_null()) return;                                                 \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MORDANE_CONFIG_READ_MEMBER, __VA_ARGS__)) \
  }
