#pragma once

#include <vector>

#include "engine/render/Rect.h"

namespace engine {

class FrameBuffer;

// Where drawing may touch the frame buffer: inside `bounds` and outside every hole. Masks narrow the
// bounds; inverted masks add holes (only what lies outside them is drawn).
class Clip {
 public:
  explicit Clip(PixelBounds bounds) : bounds_(bounds) {}

  const PixelBounds& Bounds() const { return bounds_; }
  const std::vector<PixelBounds>& Holes() const { return holes_; }

  Clip Narrowed(const PixelRect& rect) const;
  Clip Within(const PixelBounds& bounds) const;
  Clip WithHole(const PixelRect& rect) const;
  // A hole of the shape of `region` of `shape` stretched over `rect`: the pixels where the shape is at
  // least half opaque (a round sprite makes a round hole).
  Clip WithShapedHole(const PixelRect& rect, const FrameBuffer& shape, const PixelBounds& region) const;
  // With these holes added (inside the bounds, as WithHole and WithShapedHole make them).
  Clip WithHoles(const std::vector<PixelBounds>& holes) const;

  // The drawable area as rectangles that do not overlap (just the bounds when there are no holes), into
  // `rects`, which is cleared first.
  void Rects(std::vector<PixelBounds>& rects) const;

  bool operator==(const Clip&) const = default;

  // Calls visit(y, x0, x1) for every run of drawable pixels of the area, row by row.
  template <class Visit>
  void ForEachSpan(const PixelBounds& area, Visit&& visit) const;

 private:
  PixelBounds bounds_;
  std::vector<PixelBounds> holes_;
};

template <class Visit>
void Clip::ForEachSpan(const PixelBounds& area, Visit&& visit) const {
  const PixelBounds box = area.Intersect(bounds_);
  if (box.Empty()) return;
  if (holes_.empty()) {
    for (int y = box.y0; y < box.y1; ++y) visit(y, box.x0, box.x1);
    return;
  }
  for (int y = box.y0; y < box.y1; ++y) {
    // Walk left to right, skipping each hole that covers the current x on this row.
    int x = box.x0;
    while (x < box.x1) {
      int end = box.x1;
      bool skipped = false;
      for (const PixelBounds& hole : holes_) {
        if (y < hole.y0 || y >= hole.y1 || hole.x1 <= x) continue;
        if (hole.x0 <= x) {
          x = hole.x1;
          skipped = true;
          break;
        }
        end = std::min(end, hole.x0);
      }
      if (skipped) continue;
      visit(y, x, end);
      x = end;
    }
  }
}

}  // namespace engine
