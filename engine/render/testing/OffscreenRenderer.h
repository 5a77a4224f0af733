#pragma once

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_surface.h>

#include "engine/render/FrameBuffer.h"

namespace engine::testing {

// SDL's software renderer drawing into an RGBA surface: the window's renderer with no display. Given a
// logical size, it letterboxes that size onto the surface as the window does with the screen's.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height, int logicalWidth = 0, int logicalHeight = 0);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Null when SDL could not make one (SDL_GetError says why).
  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Surface* Surface() const { return surface_; }
  // What the renderer has drawn so far.
  FrameBuffer Pixels();

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace engine::testing
