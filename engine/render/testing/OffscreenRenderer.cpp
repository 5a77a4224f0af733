/*
 * Creates an SDL surface with a software renderer on it and copies the drawn result out as a
 * FrameBuffer.
 */
#include "engine/render/testing/OffscreenRenderer.h"

#include <cstring>

namespace engine::testing {

// The surface is declared first, so it is ready when the renderer is made from it; if it is null,
// the renderer stays null too.
OffscreenRenderer::OffscreenRenderer(int width, int height, int logicalWidth, int logicalHeight)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
      renderer_(surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
  if (renderer_ != nullptr && logicalWidth > 0) SDL_RenderSetLogicalSize(renderer_, logicalWidth, logicalHeight);
}

OffscreenRenderer::~OffscreenRenderer() {
  // The renderer draws into the surface, so it goes first.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

FrameBuffer OffscreenRenderer::Pixels() {
  // SDL may hold draw calls back in a batch; flushing gets them into the surface before the copy.
  SDL_RenderFlush(renderer_);
  FrameBuffer pixels(surface_->w, surface_->h);
  // Copied row by row because the surface's pitch may be wider than width * 4 bytes.
  for (int y = 0; y < surface_->h; ++y) {
    std::memcpy(pixels.Row(y), static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch,
                static_cast<std::size_t>(surface_->w) * 4);
  }
  return pixels;
}

}  // namespace engine::testing
