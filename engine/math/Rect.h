#pragma once

#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned rectangle: a corner (the one with the smallest coordinates) and a size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
      : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
  static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

  // Edges included, like a hit test wants.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  // The common part, or an empty rectangle at the first one's corner when they do not meet.
  static constexpr Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.XMax(), b.XMax());
    const float top = std::min(a.YMax(), b.YMax());
    if (right < left || top < bottom) return {a.x, a.y, 0, 0};
    return {left, bottom, right - left, top - bottom};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
