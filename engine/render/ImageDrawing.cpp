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

Vector2 Direction(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom: return {0, 1};
    case FillOrigin::Right: return {1, 0};
    case FillOrigin::Top: return {0, -1};
    case FillOrigin::Left: return {-1, 0};
  }
  return {0, 1};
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
    if (fill.origin == FillOrigin::Right) area.x = dest.Right() - area.width;
  } else {
    area.height = dest.height * amount;
    if (fill.origin != FillOrigin::Top) area.y = dest.Bottom() - area.height;
  }
  return area;
}

void ImageDrawing::Filled(const PixelRect& dest, const FillSpec& fill, const Clip& clip) {
  if (fill.amount <= 0) return;
  if (fill.method == FillMethod::Radial360) return Radial(dest, fill, clip);
  // The image is revealed, not squeezed: draw it whole, clipped to the filled part.
  Simple(dest, clip.Narrowed(LinearFillArea(dest, fill)));
}

void ImageDrawing::Radial(const PixelRect& dest, const FillSpec& fill, const Clip& clip) {
  if (fill.amount >= 1) return Simple(dest, clip);
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const Vector2 start = Direction(fill.origin);
  const float startAngle = std::atan2(start.y, start.x);
  const float centreX = dest.x + dest.width / 2;
  const float centreY = dest.y + dest.height / 2;
  const float limit = fill.amount * kTurn;
  // With y pointing down, a growing atan2 angle turns clockwise on screen.
  target_.DrawImageWhere(source_, region_, dest, tint_, clip, [&](float x, float y) {
    float angle = std::atan2(y - centreY, x - centreX) - startAngle;
    angle = std::fmod(angle + 2 * kTurn, kTurn);
    if (!fill.clockwise) angle = std::fmod(kTurn - angle, kTurn);
    return angle < limit;
  });
}

}  // namespace engine
