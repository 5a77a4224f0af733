/*
 * Keeps, for each mask graphic, the holes its shape cuts, and adds them to the clip the caller
 * passes. Cut finds them again when the bounds, rectangle, shape or region differ from the
 * entry's, and marks the entry used; Sweep drops the entries left unmarked.
 */
#include "engine/render/ShapedHoles.h"

namespace engine {

Clip ShapedHoles::Cut(const Graphic& mask, const Clip& clip, const PixelRect& rect, const FrameBuffer& shape,
                      const PixelBounds& region) {
  Entry& entry = entries_[&mask];
  entry.used = true;
  if (entry.bounds != clip.Bounds() || entry.rect != rect || entry.shape != shape.Id() ||
      entry.region != region) {
    // The shape's holes do not depend on the holes the clip already has.
    entry.holes = Clip(clip.Bounds()).WithShapedHole(rect, shape, region).Holes();
    entry.bounds = clip.Bounds();
    entry.rect = rect;
    entry.shape = shape.Id();
    entry.region = region;
  }
  return clip.WithHoles(entry.holes);
}

void ShapedHoles::Sweep() {
  std::erase_if(entries_, [](const auto& entry) { return !entry.second.used; });
  // Clearing the marks lets an entry outlive the first Sweep after its last Cut, but not the
  // second.
  for (auto& [mask, entry] : entries_) entry.used = false;
}

}  // namespace engine
