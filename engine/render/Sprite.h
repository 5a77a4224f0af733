#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/FrameBuffer.h"
#include "engine/render/ImageDrawing.h"

namespace engine {

// A named region of a texture, with the borders that sliced drawing keeps unstretched.
struct Sprite {
  std::string name;
  std::shared_ptr<const FrameBuffer> texture;
  PixelBounds region;
  SliceBorders borders;
  // Set when every pixel is this colour: drawn as a filled rectangle, which is much cheaper.
  std::optional<Color> uniformColor;

  float Width() const { return static_cast<float>(region.Width()); }
  float Height() const { return static_cast<float>(region.Height()); }
};

}  // namespace engine
