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

void Clip::Rects(std::vector<PixelBounds>& rects) const {
  rects.clear();
  if (bounds_.Empty()) return;
  rects.push_back(bounds_);
  for (const PixelBounds& hole : holes_) {
    // Replace each rect the hole cuts by the parts above, below, left and right of the cut.
    const std::size_t count = rects.size();
    for (std::size_t i = 0; i < count; ++i) {
      const PixelBounds rect = rects[i];
      const PixelBounds cut = rect.Intersect(hole);
      if (cut.Empty()) continue;
      rects[i] = {};
      const PixelBounds parts[] = {{rect.x0, rect.y0, rect.x1, cut.y0},
                                   {rect.x0, cut.y1, rect.x1, rect.y1},
                                   {rect.x0, cut.y0, cut.x0, cut.y1},
                                   {cut.x1, cut.y0, rect.x1, cut.y1}};
      for (const PixelBounds& part : parts) {
        if (!part.Empty()) rects.push_back(part);
      }
    }
    std::erase_if(rects, [](const PixelBounds& rect) { return rect.Empty(); });
  }
}

}  // namespace engine
