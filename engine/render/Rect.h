#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Vector.h"

namespace engine {

// A rectangle in pixels of a frame buffer: origin top left, y down.
struct PixelRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  constexpr bool Contains(float px, float py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
  constexpr bool operator==(const PixelRect&) const = default;

  // The smallest rectangle holding the parallelogram origin + u * axisU + v * axisV, u and v from 0 to 1.
  static PixelRect AroundParallelogram(Vector2 origin, Vector2 axisU, Vector2 axisV) {
    const Vector2 corners[] = {origin, origin + axisU, origin + axisV, origin + axisU + axisV};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& corner : corners) {
      minX = std::min(minX, corner.x);
      maxX = std::max(maxX, corner.x);
      minY = std::min(minY, corner.y);
      maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

// A span of whole pixels [x0, x1) x [y0, y1).
struct PixelBounds {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  constexpr bool Empty() const { return x1 <= x0 || y1 <= y0; }
  constexpr int Width() const { return x1 - x0; }
  constexpr int Height() const { return y1 - y0; }
  constexpr long long Area() const { return Empty() ? 0 : static_cast<long long>(Width()) * Height(); }
  constexpr PixelBounds Intersect(const PixelBounds& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  // The smallest bounds holding both; an empty one adds nothing.
  constexpr PixelBounds Union(const PixelBounds& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  constexpr bool Overlaps(const PixelBounds& o) const { return !Intersect(o).Empty(); }
  constexpr bool operator==(const PixelBounds&) const = default;

  // The pixels whose centres lie inside the rectangle.
  static PixelBounds Covering(const PixelRect& rect) {
    return {static_cast<int>(std::ceil(rect.x - 0.5f)), static_cast<int>(std::ceil(rect.y - 0.5f)),
            static_cast<int>(std::ceil(rect.Right() - 0.5f)), static_cast<int>(std::ceil(rect.Bottom() - 0.5f))};
  }
};

}  // namespace engine
