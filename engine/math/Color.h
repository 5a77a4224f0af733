/*
 * Holds an RGBA colour as four floats with constexpr arithmetic; channels are nominally 0 to 1,
 * but nothing here clamps them.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Dividing by 255 maps 255 to exactly 1, and 51 to 0.2.
  static constexpr Color FromRgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha is multiplied too, so White() leaves a colour unchanged.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // `t` is not clamped: values outside 0 to 1 extrapolate.
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
