#include "engine/render/ImageDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <numbers>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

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

// The sweep's angles, measured from its start, that a fill reveals.
struct Revealed {
  float from;
  float to;
};

Revealed RevealedOf(const Sweep& sweep, const FillSpec& fill) {
  const float shown = std::clamp(fill.amount, 0.0f, 1.0f) * sweep.range;
  return fill.clockwise ? Revealed{0, shown} : Revealed{sweep.range - shown, sweep.range};
}

float FromStart(const Sweep& sweep, Vector2 point) {
  return std::fmod(std::atan2(point.y - sweep.centre.y, point.x - sweep.centre.x) - sweep.start + 2 * kTurn, kTurn);
}

// Where the ray from the sweep's centre at `angle` (from its start) leaves the rect.
Vector2 EdgePoint(const PixelRect& d, const Sweep& sweep, float angle) {
  const Vector2 direction{std::cos(sweep.start + angle), std::sin(sweep.start + angle)};
  constexpr float kFlat = 1e-6f;
  float distance = std::numeric_limits<float>::max();
  if (direction.x > kFlat) distance = std::min(distance, (d.Right() - sweep.centre.x) / direction.x);
  if (direction.x < -kFlat) distance = std::min(distance, (d.x - sweep.centre.x) / direction.x);
  if (direction.y > kFlat) distance = std::min(distance, (d.Bottom() - sweep.centre.y) / direction.y);
  if (direction.y < -kFlat) distance = std::min(distance, (d.y - sweep.centre.y) / direction.y);
  return {sweep.centre.x + direction.x * distance, sweep.centre.y + direction.y * distance};
}

}  // namespace

void ImageDrawing::Simple(const PixelRect& dest) { list_.AddQuad(source_, region_, dest, tint_, clip_); }

void ImageDrawing::Sliced(const PixelRect& dest, SliceBorders borders, float scale, bool fillCenter) {
  if (borders.IsZero()) return Simple(dest);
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
      // Each cell is cropped to its own rectangle so that rounding never lets neighbours overlap.
      list_.AddCroppedQuad(source_, part, to, to, tint_, clip_);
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

void ImageDrawing::Filled(const PixelRect& dest, const FillSpec& fill) {
  if (fill.amount <= 0) return;
  if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
    // The image is revealed, not squeezed: drawn whole, cropped to the filled part.
    list_.AddCroppedQuad(source_, region_, dest, LinearFillArea(dest, fill), tint_, clip_);
    return;
  }
  if (fill.amount >= 1) return Simple(dest);
  list_.AddRadial(source_, region_, dest, fill, tint_, clip_);
}

void DrawRadialFill(FrameBuffer& target, const FrameBuffer& source, const PixelBounds& region, const PixelRect& dest,
                    const FillSpec& fill, const Color& tint, const Clip& clip) {
  const Sweep sweep = SweepOf(dest, fill);
  const Revealed revealed = RevealedOf(sweep, fill);
  target.DrawImageWhere(source, region, dest, tint, clip, [&](float x, float y) {
    const float angle = FromStart(sweep, {x, y});
    if (angle > sweep.range) return false;
    return fill.clockwise ? angle < revealed.to : angle > revealed.from;
  });
}

int RadialFillOutline(const PixelRect& dest, const FillSpec& fill, Vector2 (&points)[kRadialOutlinePoints]) {
  const Sweep sweep = SweepOf(dest, fill);
  const Revealed revealed = RevealedOf(sweep, fill);
  if (revealed.to <= revealed.from || dest.width <= 0 || dest.height <= 0) return 0;
  // The corners the revealed sweep passes, in sweep order: between them the outline follows one edge.
  std::pair<float, Vector2> corners[4];
  int cornerCount = 0;
  for (const Vector2 corner : {Vector2{dest.x, dest.y}, Vector2{dest.Right(), dest.y}, Vector2{dest.Right(), dest.Bottom()},
                               Vector2{dest.x, dest.Bottom()}}) {
    if (std::fabs(corner.x - sweep.centre.x) + std::fabs(corner.y - sweep.centre.y) < 1e-4f) continue;
    const float angle = FromStart(sweep, corner);
    if (angle <= revealed.from || angle >= revealed.to) continue;
    int at = cornerCount++;
    for (; at > 0 && corners[at - 1].first > angle; --at) corners[at] = corners[at - 1];
    corners[at] = {angle, corner};
  }
  int count = 0;
  points[count++] = sweep.centre;
  points[count++] = EdgePoint(dest, sweep, revealed.from);
  for (int i = 0; i < cornerCount; ++i) points[count++] = corners[i].second;
  points[count++] = EdgePoint(dest, sweep, revealed.to);
  return count;
}

void ImageDrawing::Tiled(const PixelRect& dest, float scale) {
  const float tileWidth = region_.Width() * scale;
  const float tileHeight = region_.Height() * scale;
  if (tileWidth < 1 || tileHeight < 1) return Simple(dest);
  for (float y = dest.y; y < dest.Bottom(); y += tileHeight) {
    for (float x = dest.x; x < dest.Right(); x += tileWidth) {
      list_.AddCroppedQuad(source_, region_, {x, y, tileWidth, tileHeight}, dest, tint_, clip_);
    }
  }
}

}  // namespace engine
