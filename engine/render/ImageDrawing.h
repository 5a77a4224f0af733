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

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 any of the four (the
// direction from the centre where the sweep begins).
enum class FillOrigin { Bottom, Right, Top, Left };

struct FillSpec {
  FillMethod method = FillMethod::Horizontal;
  FillOrigin origin = FillOrigin::Left;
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
