#pragma once

#include <SDL2/SDL_rect.h>

#include "engine/render/DrawList.h"

namespace engine {

inline SDL_Rect ToSdl(const PixelBounds& bounds) { return {bounds.x0, bounds.y0, bounds.Width(), bounds.Height()}; }

// Draws a frame's list on the window's SDL renderer; presenting is the caller's. Main thread only.
class SdlFrameExecutor {
 public:
  virtual ~SdlFrameExecutor() = default;

  virtual void Execute(const DrawList& list) = 0;
  // Forgets every uploaded texture, e.g. when the renderer lost them: each is uploaded again when next drawn.
  virtual void DropTextures() = 0;
  // What the window shows was lost (it was resized, exposed or restored): the next frame is drawn whole.
  // Executors that draw every frame whole have nothing to do.
  virtual void RedrawWhole() {}
};

}  // namespace engine
