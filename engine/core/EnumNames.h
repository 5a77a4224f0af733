#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Text.h"

namespace engine {

// Names of an enumeration's members, for the text forms that stored files use (members are written by
// name, so renaming one breaks what was stored). Declare them once, at global scope:
//   MORDANE_ENUM_NAMES(ShopGroup, {ShopGroup::SortCubes, "SortCubes"}, {ShopGroup::Bottles, "Bottles"})
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [value, entryName] : EnumNames<E>::entries) {
    if (entryName == name) return value;
  }
  return std::nullopt;
}

// The member's name; a value that is no named member is written as its number.
template <NamedEnum E>
std::string EnumToName(E value) {
  for (const auto& [entryValue, entryName] : EnumNames<E>::entries) {
    if (entryValue == value) return std::string(entryName);
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Reads an exact (case-sensitive) member name, a comma-separated list of names (their values combined), or
// a decimal number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  using Underlying = std::underlying_type_t<E>;
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  Underlying number{};
  const char* end = trimmed.data() + trimmed.size();
  if (auto [ptr, error] = std::from_chars(trimmed.data(), end, number); error == std::errc() && ptr == end) {
    return static_cast<E>(number);
  }
  Underlying combined{};
  std::string_view rest = trimmed;
  while (true) {
    const auto comma = rest.find(',');
    const auto member = EnumFromName<E>(Trim(rest.substr(0, comma)));
    if (!member) return std::nullopt;
    combined = static_cast<Underlying>(combined | static_cast<Underlying>(*member));
    if (comma == std::string_view::npos) return static_cast<E>(combined);
    rest = rest.substr(comma + 1);
  }
}

}  // namespace engine

#define MORDANE_ENUM_NAMES(Type, ...)                                                   \
  template <>                                                                           \
  struct engine::EnumNames<Type> {                                                      \
    static constexpr std::pair<Type, std::string_view> entries[] = {__VA_ARGS__};       \
  }
