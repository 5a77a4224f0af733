#include "engine/render/Clip.h"

namespace engine {

Clip Clip::Narrowed(const PixelRect& rect) const {
  Clip narrowed = *this;
  narrowed.bounds_ = bounds_.Intersect(PixelBounds::Covering(rect));
  return narrowed;
}

Clip Clip::WithHole(const PixelRect& rect) const {
  Clip holed = *this;
  const PixelBounds hole = PixelBounds::Covering(rect).Intersect(bounds_);
  if (!hole.Empty()) holed.holes_.push_back(hole);
  return holed;
}

}  // namespace engine
