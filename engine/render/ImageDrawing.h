#pragma once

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
};

// One sprite region drawn into a frame buffer, as an image draws it: simple (stretched), sliced (corners
// kept at their size, edges and centre stretched) or filled (part of it revealed).
class ImageDrawing {
 public:
  ImageDrawing(FrameBuffer& target, const FrameBuffer& source, PixelBounds region, Color tint)
      : target_(target), source_(source), region_(region), tint_(tint) {}

  void Simple(const PixelRect& dest, const Clip& clip);
  // `scale` converts source border pixels to screen pixels; borders too wide for `dest` shrink in
  // proportion so that opposite corners meet.
  void Sliced(const PixelRect& dest, SliceBorders borders, float scale, bool fillCenter, const Clip& clip);
  void Filled(const PixelRect& dest, const FillSpec& fill, const Clip& clip);
  // The region repeated at `scale` screen pixels per source pixel from the top left corner of `dest`.
  void Tiled(const PixelRect& dest, float scale, const Clip& clip);

 private:
  void Radial(const PixelRect& dest, const FillSpec& fill, const Clip& clip);

  FrameBuffer& target_;
  const FrameBuffer& source_;
  PixelBounds region_;
  Color tint_;
};

// The part of `dest` that a horizontal or vertical fill shows.
PixelRect LinearFillArea(const PixelRect& dest, const FillSpec& fill);

}  // namespace engine
