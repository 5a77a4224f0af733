#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/render/FrameBuffer.h"

namespace engine {

// 9-slice borders, in source pixels from each edge of the sprite's region.
struct SliceBorders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr bool IsZero() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
  constexpr bool operator==(const SliceBorders&) const = default;
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts, by method:
//   Horizontal  0 left, 1 right;            Vertical   0 bottom, 1 top;
//   Radial90    the corner it turns about: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
//   Radial180   the edge it turns about:   0 bottom, 1 left, 2 top, 3 right;
//   Radial360   where the sweep begins, seen from the centre: 0 bottom, 1 right, 2 top, 3 left.
struct FillSpec {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  float amount = 1;       // 0..1 of the image shown
  bool clockwise = true;  // radial only

  bool operator==(const FillSpec&) const = default;
};

class DrawList;

// The most points a radial fill's outline has: the centre, two edge points and four corners.
inline constexpr int kRadialOutlinePoints = 7;

// One sprite region as an image draws it, added to a draw list: simple (stretched), sliced (corners kept
// at their size, edges and centre stretched), tiled or filled (part of it revealed).
class ImageDrawing {
 public:
  ImageDrawing(DrawList& list, const FrameBuffer& source, PixelBounds region, Color tint, std::uint16_t clip)
      : list_(list), source_(source), region_(region), tint_(tint), clip_(clip) {}

  void Simple(const PixelRect& dest);
  // `scale` converts source border pixels to screen pixels; borders too wide for `dest` shrink in
  // proportion so that opposite corners meet.
  void Sliced(const PixelRect& dest, SliceBorders borders, float scale, bool fillCenter);
  void Filled(const PixelRect& dest, const FillSpec& fill);
  // The region repeated at `scale` screen pixels per source pixel from the top left corner of `dest`.
  void Tiled(const PixelRect& dest, float scale);

 private:
  DrawList& list_;
  const FrameBuffer& source_;
  PixelBounds region_;
  Color tint_;
  std::uint16_t clip_;
};

// The part of `dest` that a horizontal or vertical fill shows.
PixelRect LinearFillArea(const PixelRect& dest, const FillSpec& fill);

// Draws the pixels of `region` over `dest` that a radial fill reveals.
void DrawRadialFill(FrameBuffer& target, const FrameBuffer& source, const PixelBounds& region, const PixelRect& dest,
                    const FillSpec& fill, const Color& tint, const Clip& clip);

// The outline of what a radial fill of `dest` reveals, as a fan: the point it turns about first, then the
// points along the rect's edge in sweep order. Answers how many points it wrote (0 when none show).
int RadialFillOutline(const PixelRect& dest, const FillSpec& fill, Vector2 (&points)[kRadialOutlinePoints]);

}  // namespace engine
