#pragma once

#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/render/ChangedAreas.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/FrameScaler.h"
#include "engine/render/SdlFrameExecutor.h"

namespace engine {

// Executes draw lists on SDL's software renderer without its drawing: the software rasteriser draws each
// frame into a frame kept between frames, again only inside the areas that changed since the last frame
// shown; those areas alone are scaled to where the renderer's logical size letterboxes the screen, written
// into one streaming texture and copied to the window. A moving sprite costs its own area, not the screen's.
// The window keeps what was copied before: a frame after the window lost it is drawn whole.
class SdlStreamingExecutor final : public SdlFrameExecutor {
 public:
  // The renderer must outlive the executor.
  explicit SdlStreamingExecutor(SDL_Renderer* renderer);
  ~SdlStreamingExecutor() override;
  SdlStreamingExecutor(const SdlStreamingExecutor&) = delete;
  SdlStreamingExecutor& operator=(const SdlStreamingExecutor&) = delete;

  void Execute(const DrawList& list) override;
  void DropTextures() override;
  void RedrawWhole() override { frameDrawn_ = false; }

  // The frame as last drawn, at the list's size.
  const FrameBuffer& Frame() const { return frame_; }
  // The parts of the window's output that the last frame copied.
  const std::vector<SDL_Rect>& CopiedAreas() const { return copied_; }

 private:
  // Where the screen shows in the renderer's output pixels.
  SDL_Rect Viewport(int width, int height) const;
  // Makes the texture and the scaler for the viewport; false when no texture can be made.
  bool Prepare(const DrawList& list, const SDL_Rect& viewport);
  // Draws the areas of the frame that changed, or all of it, and notes the parts of the texture to update.
  void Redraw(const DrawList& list);
  // Writes those parts of the frame, scaled, into the texture; false when it cannot be written.
  bool Stream();
  void Copy(const SDL_Rect& viewport);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  SDL_Rect shownViewport_{};
  SDL_Point shownOutput_{};
  bool frameDrawn_ = false;  // the frame holds `shown_`
  bool copyWhole_ = true;    // the window needs all of the texture
  bool reported_ = false;
  DrawList shown_;
  ChangedAreas changes_;
  FrameBuffer frame_;
  FrameScaler scaler_;
  std::vector<PixelBounds> redrawn_;  // in the frame's pixels
  std::vector<SDL_Rect> copied_;      // in the texture's
};

}  // namespace engine
