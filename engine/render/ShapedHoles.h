#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Clip.h"
#include "engine/render/FrameBuffer.h"

namespace engine {

class Graphic;

// The holes that inverted masks cut in the shape of their sprite (Clip::WithShapedHole), kept while a mask's
// shape, rectangle and the bounds it cuts into stay the same: finding them reads every pixel of the shape's
// area, far more than the rest of a frame's list costs. Main thread only.
class ShapedHoles {
 public:
  // `clip` with the hole of `region` of `shape` stretched over `rect`, for the mask graphic `mask`.
  Clip Cut(const Graphic& mask, const Clip& clip, const PixelRect& rect, const FrameBuffer& shape,
           const PixelBounds& region);
  // Forgets the masks not asked for since the last call.
  void Sweep();

 private:
  struct Entry {
    PixelBounds bounds;
    PixelRect rect;
    std::uint64_t shape = 0;  // no frame buffer's id: nothing found yet
    PixelBounds region;
    std::vector<PixelBounds> holes;
    bool used = false;
  };

  std::unordered_map<const Graphic*, Entry> entries_;
};

}  // namespace engine
