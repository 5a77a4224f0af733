#pragma once

#include "engine/math/Vector.h"

namespace engine {

// The size in pixels of the surface the world is drawn on. The window or headless backend sets it; cameras
// read it for their aspect and for screen coordinates. Screen coordinates are pixels with the origin at the
// top left and y growing downwards.
class Viewport {
 public:
  static constexpr Vector2 kDefaultSize{1080, 1920};

  static Vector2 Size();
  // Sizes below one pixel are raised to one, so conversions never divide by zero.
  static void SetSize(Vector2 pixels);
};

}  // namespace engine
