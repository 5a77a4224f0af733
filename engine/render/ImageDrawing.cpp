#include "engine/render/ImageDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Vector.h"

namespace engine {
namespace {

// Source and destination cuts of one axis: 0, border, size - border, size.
struct AxisCuts {
  float source[4];
  float dest[4];
};

AxisCuts Cuts(int sourceStart, int sourceEnd, float first, float last, float destStart, float destSize, float scale) {
  float destFirst = first * scale;
  float destLast = last * scale;
  if (const float sum = destFirst + destLast; sum > destSize && sum > 0) {
    destFirst *= destSize / sum;
    destLast *= destSize / sum;
  }
  return {{static_cast<float>(sourceStart), sourceStart + first, sourceEnd - last, static_cast<float>(sourceEnd)},
          {destStart, destStart + destFirst, destStart + destSize - destLast, destStart + destSize}};
}

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kQuarter = kTurn / 4;

// A radial fill: the point it turns about, the screen angle where a clockwise sweep starts (atan2 with y
// down, so growing angles turn clockwise on screen) and the angle the full sweep covers.
struct Sweep {
  Vector2 centre;
  float start;
  float range;
};

Sweep SweepOf(const PixelRect& d, const FillSpec& fill) {
  const int origin = ((fill.origin % 4) + 4) % 4;
  const float down = kQuarter;  // straight down on screen
  switch (fill.method) {
    case FillMethod::Radial90: {
      const Vector2 corners[] = {{d.x, d.Bottom()}, {d.x, d.y}, {d.Right(), d.y}, {d.Right(), d.Bottom()}};
      // From each corner the quadrant inside the rect starts (clockwise) pointing up, right, down, left.
      return {corners[origin], -kQuarter + origin * kQuarter, kQuarter};
    }
    case FillMethod::Radial180: {
      const Vector2 edges[] = {{d.x + d.width / 2, d.Bottom()}, {d.x, d.y + d.height / 2},
                               {d.x + d.width / 2, d.y}, {d.Right(), d.y + d.height / 2}};
      return {edges[origin], kTurn / 2 + origin * kQuarter, kTurn / 2};
    }
    default: {
      // Bottom, right, top, left: down, then turning anticlockwise on screen by quarters.
      return {{d.x + d.width / 2, d.y + d.height / 2}, down - origin * kQuarter, kTurn};
    }
  }
}

}  // namespace

void ImageDrawing::Simple(const PixelRect& dest, const Clip& clip) { target_.DrawImage(source_, region_, dest, tint_, clip); }

void ImageDrawing::Sliced(const PixelRect& dest, SliceBorders borders, float scale, bool fillCenter, const Clip& clip) {
  if (borders.IsZero()) return Simple(dest, clip);
  const AxisCuts xs = Cuts(region_.x0, region_.x1, borders.left, borders.right, dest.x, dest.width, scale);
  const AxisCuts ys = Cuts(region_.y0, region_.y1, borders.top, borders.bottom, dest.y, dest.height, scale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      const PixelBounds part{static_cast<int>(std::lround(xs.source[column])), static_cast<int>(std::lround(ys.source[row])),
                             static_cast<int>(std::lround(xs.source[column + 1])),
                             static_cast<int>(std::lround(ys.source[row + 1]))};
      const PixelRect to{xs.dest[column], ys.dest[row], xs.dest[column + 1] - xs.dest[column],
                         ys.dest[row + 1] - ys.dest[row]};
      if (part.Empty() || to.width <= 0 || to.height <= 0) continue;
      // Each cell is clipped to its own rectangle so that rounding never lets neighbours overlap.
      target_.DrawImage(source_, part, to, tint_, clip.Narrowed(to));
    }
  }
}

PixelRect LinearFillArea(const PixelRect& dest, const FillSpec& fill) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  PixelRect area = dest;
  if (fill.method == FillMethod::Horizontal) {
    area.width = dest.width * amount;
    if (fill.origin == 1) area.x = dest.Right() - area.width;
  } else {
    area.height = dest.height * amount;
    if (fill.origin != 1) area.y = dest.Bottom() - area.height;
  }
  return area;
}

void ImageDrawing::Filled(const PixelRect& dest, const FillSpec& fill, const Clip& clip) {
  if (fill.amount <= 0) return;
  if (fill.method != FillMethod::Horizontal && fill.method != FillMethod::Vertical) return Radial(dest, fill, clip);
  // The image is revealed, not squeezed: draw it whole, clipped to the filled part.
  Simple(dest, clip.Narrowed(LinearFillArea(dest, fill)));
}

void ImageDrawing::Radial(const PixelRect& dest, const FillSpec& fill, const Clip& clip) {
  if (fill.amount >= 1) return Simple(dest, clip);
  const Sweep sweep = SweepOf(dest, fill);
  const float shown = std::clamp(fill.amount, 0.0f, 1.0f) * sweep.range;
  target_.DrawImageWhere(source_, region_, dest, tint_, clip, [&](float x, float y) {
    const float angle = std::fmod(std::atan2(y - sweep.centre.y, x - sweep.centre.x) - sweep.start + 2 * kTurn, kTurn);
    if (angle > sweep.range) return false;
    return fill.clockwise ? angle < shown : angle > sweep.range - shown;
  });
}

void ImageDrawing::Tiled(const PixelRect& dest, float scale, const Clip& clip) {
  const float tileWidth = region_.Width() * scale;
  const float tileHeight = region_.Height() * scale;
  if (tileWidth < 1 || tileHeight < 1) return Simple(dest, clip);
  const Clip inside = clip.Narrowed(dest);
  for (float y = dest.y; y < dest.Bottom(); y += tileHeight) {
    for (float x = dest.x; x < dest.Right(); x += tileWidth) {
      target_.DrawImage(source_, region_, {x, y, tileWidth, tileHeight}, tint_, inside);
    }
  }
}

}  // namespace engine
