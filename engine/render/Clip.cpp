#include "engine/render/Clip.h"

#include <algorithm>
#include <utility>

#include "engine/render/FrameBuffer.h"

namespace engine {
namespace {

constexpr int kOpaqueEnough = 128;

// The first run [x0, x1) at or after `x` on row `y` of `area` where the shape is opaque enough; x0 == x1
// when there is none.
template <class OpaqueAt>
std::pair<int, int> NextRun(const PixelBounds& area, int x, OpaqueAt&& opaqueAt) {
  while (x < area.x1 && !opaqueAt(x)) ++x;
  int end = x;
  while (end < area.x1 && opaqueAt(end)) ++end;
  return {x, end};
}

}  // namespace

Clip Clip::Narrowed(const PixelRect& rect) const {
  Clip narrowed = *this;
  narrowed.bounds_ = bounds_.Intersect(PixelBounds::Covering(rect));
  return narrowed;
}

Clip Clip::Within(const PixelBounds& bounds) const {
  Clip narrowed = *this;
  narrowed.bounds_ = bounds_.Intersect(bounds);
  return narrowed;
}

Clip Clip::WithHole(const PixelRect& rect) const {
  Clip holed = *this;
  const PixelBounds hole = PixelBounds::Covering(rect).Intersect(bounds_);
  if (!hole.Empty()) holed.holes_.push_back(hole);
  return holed;
}

Clip Clip::WithShapedHole(const PixelRect& rect, const FrameBuffer& shape, const PixelBounds& region) const {
  Clip holed = *this;
  const PixelBounds area = PixelBounds::Covering(rect).Intersect(bounds_);
  if (area.Empty() || region.Empty() || rect.width <= 0 || rect.height <= 0) return holed;
  const float stepX = static_cast<float>(region.Width()) / rect.width;
  const float stepY = static_cast<float>(region.Height()) / rect.height;
  // Runs of the row above that may still grow downwards: equal runs on consecutive rows make one hole.
  std::vector<std::size_t> open;
  std::vector<std::size_t> next;
  for (int y = area.y0; y < area.y1; ++y) {
    const int sourceY = std::clamp(region.y0 + static_cast<int>((y + 0.5f - rect.y) * stepY), region.y0, region.y1 - 1);
    const auto opaqueAt = [&](int x) {
      const int sourceX =
          std::clamp(region.x0 + static_cast<int>((x + 0.5f - rect.x) * stepX), region.x0, region.x1 - 1);
      return shape.At(sourceX, sourceY).a >= kOpaqueEnough;
    };
    next.clear();
    for (auto run = NextRun(area, area.x0, opaqueAt); run.first < run.second; run = NextRun(area, run.second, opaqueAt)) {
      const auto grows = std::find_if(open.begin(), open.end(), [&](std::size_t index) {
        return holed.holes_[index].x0 == run.first && holed.holes_[index].x1 == run.second;
      });
      if (grows != open.end()) {
        holed.holes_[*grows].y1 = y + 1;
        next.push_back(*grows);
      } else {
        holed.holes_.push_back({run.first, y, run.second, y + 1});
        next.push_back(holed.holes_.size() - 1);
      }
    }
    open.swap(next);
  }
  return holed;
}

Clip Clip::WithHoles(const std::vector<PixelBounds>& holes) const {
  Clip holed = *this;
  holed.holes_.insert(holed.holes_.end(), holes.begin(), holes.end());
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
