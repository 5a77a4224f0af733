#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/FrameBuffer.h"
#include "engine/render/Rect.h"

namespace engine {

// Scales a frame to an output of another size, bilinearly. Every output pixel is worked out from its own
// position alone, so scaling a part of the output gives the pixels that scaling all of it gives: a frame
// changed in a few places is scaled again only there.
class FrameScaler {
 public:
  // Scales frames of `source` size to `output` size (width, height).
  void Resize(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight);
  int OutputWidth() const { return static_cast<int>(columns_.size()); }
  int OutputHeight() const { return static_cast<int>(rows_.size()); }
  // True when output and source are the same size: each output pixel is its source pixel.
  bool Identity() const { return identity_; }

  // The output pixels that sample any source pixel of `changed`.
  PixelBounds OutputOf(const PixelBounds& changed) const;
  // Writes the output pixels of `area` from `source` (of the source size) as RGBA8: the pixel (x, y) of
  // the area at `pixels` + (y - area.y0) * pitch + (x - area.x0) * 4.
  void Write(const FrameBuffer& source, const PixelBounds& area, std::uint8_t* pixels, int pitch) const;

 private:
  // The two source pixels an output pixel mixes along one axis, and the second one's weight (0..256).
  struct Tap {
    int first;
    int second;
    int weight;
  };
  static std::vector<Tap> Taps(int source, int output);
  // The output range [begin, end) of `taps` that reads any source pixel in [from, to).
  static std::pair<int, int> OutputRange(const std::vector<Tap>& taps, int from, int to);

  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  bool identity_ = true;
};

}  // namespace engine
