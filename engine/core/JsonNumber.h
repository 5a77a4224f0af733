#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace engine {

enum class FractionRule { WholeOnly, TowardZero };

// A JSON number as the integer type T, or nothing when it does not fit T (or, under WholeOnly, has a
// fraction). A plain conversion of an out-of-range double is undefined behaviour, so every reader of
// outside numbers goes through here.
template <std::integral T>
std::optional<T> JsonNumberAs(const nlohmann::json& json, FractionRule fractions) {
  if (json.is_number_unsigned()) {
    if (const auto value = json.get<std::uint64_t>(); std::in_range<T>(value)) return static_cast<T>(value);
  } else if (json.is_number_integer()) {
    if (const auto value = json.get<std::int64_t>(); std::in_range<T>(value)) return static_cast<T>(value);
  } else if (json.is_number_float()) {
    const double value = json.get<double>();
    const double whole = std::trunc(value);
    if (fractions == FractionRule::WholeOnly && whole != value) return std::nullopt;
    // 2^digits is exact in a double, so the bounds are too.
    const double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lowest = std::is_signed_v<T> ? -above : 0.0;
    if (whole >= lowest && whole < above) return static_cast<T>(whole);
  }
  return std::nullopt;
}

}  // namespace engine
