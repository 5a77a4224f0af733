/*
 * Shows a draw list by rasterising it in memory and passing the changed pixels to SDL through one
 * texture. Execute runs the steps in a fixed order: Viewport finds the place on the window,
 * Prepare fits the texture and scaler to it, Redraw updates the kept frame and lists the areas to
 * send, Stream writes them into the texture and Copy puts them on the window. The steps share
 * `copyWhole_`, which any of the first stages may raise and which is lowered once a frame has been
 * copied. Presenting is left to the caller.
 */
#include "engine/render/SdlStreamingExecutor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SoftwareRasteriser.h"

namespace engine {
namespace {

const Logger kStreamLog{"Render"};

}  // namespace

SdlStreamingExecutor::SdlStreamingExecutor(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlStreamingExecutor::~SdlStreamingExecutor() { DropTextures(); }

// A new texture starts without the old pixels, so the next copy must cover all of it. The kept
// frame is untouched and need not be rasterised again for that.
void SdlStreamingExecutor::DropTextures() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  copyWhole_ = true;
}

// Without a logical size or a usable output size, the list is shown unscaled at the top left
// corner. The result has to match SDL's own placement, since SDL maps the mouse by the logical
// size.
SDL_Rect SdlStreamingExecutor::Viewport(int width, int height) const {
  int logicalWidth = 0;
  int logicalHeight = 0;
  SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
  int outputWidth = 0;
  int outputHeight = 0;
  if (logicalWidth <= 0 || logicalHeight <= 0 || SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0 ||
      outputWidth <= 0 || outputHeight <= 0) {
    return {0, 0, width, height};
  }
  // Letterboxed as SDL places a logical size: as large as fits, centred across the other axis.
  const double wanted = static_cast<double>(logicalWidth) / logicalHeight;
  const double given = static_cast<double>(outputWidth) / outputHeight;
  // Nearly equal shapes take the whole output, so that rounding down below cannot leave a one
  // pixel bar.
  if (std::fabs(wanted - given) < 0.0001) return {0, 0, outputWidth, outputHeight};
  if (wanted > given) {
    const int shown = static_cast<int>(std::floor(logicalHeight * (static_cast<double>(outputWidth) / logicalWidth)));
    return {0, (outputHeight - shown) / 2, outputWidth, shown};
  }
  // For a 360 x 640 screen on a 240 x 300 output: 360 * 300 / 640 = 168.75, so 168 wide, starting
  // at (240 - 168) / 2 = 36.
  const int shown = static_cast<int>(std::floor(logicalWidth * (static_cast<double>(outputHeight) / logicalHeight)));
  return {(outputWidth - shown) / 2, 0, shown, outputHeight};
}

void SdlStreamingExecutor::Execute(const DrawList& list) {
  const SDL_Rect viewport = Viewport(list.Width(), list.Height());
  if (viewport.w <= 0 || viewport.h <= 0 || !Prepare(list, viewport)) return;
  Redraw(list);
  if (!Stream()) return;
  Copy(viewport);
  // The next call finds its changed areas by comparing with this list.
  shown_ = list;
  frameDrawn_ = true;
  copyWhole_ = false;
}

// A moved viewport or a resized output leaves old pixels in the wrong place, so all is copied
// again even when the texture still fits.
bool SdlStreamingExecutor::Prepare(const DrawList& list, const SDL_Rect& viewport) {
  SDL_Point output{0, 0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  if (viewport.x != shownViewport_.x || viewport.y != shownViewport_.y || output.x != shownOutput_.x ||
      output.y != shownOutput_.y) {
    copyWhole_ = true;
  }
  shownOutput_ = output;
  int textureWidth = 0;
  int textureHeight = 0;
  if (texture_ != nullptr) SDL_QueryTexture(texture_, nullptr, nullptr, &textureWidth, &textureHeight);
  if (texture_ == nullptr || textureWidth != viewport.w || textureHeight != viewport.h) {
    DropTextures();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, viewport.w, viewport.h);
    if (texture_ == nullptr) {
      if (!reported_) kStreamLog.Error(std::string("Cannot make the window's frame texture: ") + SDL_GetError());
      reported_ = true;
      return false;
    }
    // Copies must replace what the window holds; blending would let the previous picture show
    // through wherever alpha is below full.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  // The frame still has the size of the previous list here, as Redraw runs later. A list of a new
  // size thus rebuilds the scaler even when the viewport stays the same.
  if (scaler_.OutputWidth() != viewport.w || scaler_.OutputHeight() != viewport.h || list.Width() != frame_.Width() ||
      list.Height() != frame_.Height()) {
    scaler_.Resize(list.Width(), list.Height(), viewport.w, viewport.h);
    copyWhole_ = true;
  }
  shownViewport_ = viewport;
  return true;
}

void SdlStreamingExecutor::Redraw(const DrawList& list) {
  redrawn_.clear();
  if (frameDrawn_) changes_.Find(shown_, list);
  if (!frameDrawn_ || changes_.Whole()) {
    SoftwareRasteriser::Execute(list, frame_);
    copyWhole_ = true;
  } else {
    for (const PixelBounds& area : changes_.Rects()) SoftwareRasteriser::ExecuteWithin(list, frame_, area);
    redrawn_ = changes_.Rects();
  }
  // Rasterising and copying are decided apart: with an intact frame but a lost texture, just the
  // changed areas are drawn while the whole texture is sent. With no change and nothing lost, the
  // list stays empty and the window is left alone.
  copied_.clear();
  if (copyWhole_) {
    copied_.push_back({0, 0, scaler_.OutputWidth(), scaler_.OutputHeight()});
    return;
  }
  for (const PixelBounds& area : redrawn_) {
    const PixelBounds output = scaler_.Identity() ? area : scaler_.OutputOf(area);
    if (!output.Empty()) copied_.push_back(ToSdl(output));
  }
}

bool SdlStreamingExecutor::Stream() {
  for (const SDL_Rect& area : copied_) {
    void* pixels = nullptr;
    int pitch = 0;
    // The pointer is to the area's own first pixel, not the texture's. SDL gives locked pixels for
    // writing and does not promise their old contents, so the area has to be filled completely.
    if (SDL_LockTexture(texture_, &area, &pixels, &pitch) != 0) {
      if (!reported_) kStreamLog.Error(std::string("Cannot write the window's frame texture: ") + SDL_GetError());
      reported_ = true;
      DropTextures();
      return false;
    }
    // From position and size to edges: x 10 with width 30 becomes 10 to 40.
    scaler_.Write(frame_, {area.x, area.y, area.x + area.w, area.y + area.h}, static_cast<std::uint8_t*>(pixels),
                  pitch);
    SDL_UnlockTexture(texture_);
  }
  return true;
}

void SdlStreamingExecutor::Copy(const SDL_Rect& viewport) {
  // The copies are in output pixels: the logical size, which maps the mouse, is lifted while they are made.
  int logicalWidth = 0;
  int logicalHeight = 0;
  SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
  if (logicalWidth > 0) SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (copyWhole_) {
    // The bars beside a letterboxed screen.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clearing comes before the copies, which it would otherwise wipe out.
    SDL_RenderClear(renderer_);
  }
  for (const SDL_Rect& area : copied_) {
    // Same size on both sides, so SDL does no scaling: with the viewport at 36, 0 an area at 10,
    // 20 lands at 46, 20.
    const SDL_Rect onWindow{viewport.x + area.x, viewport.y + area.y, area.w, area.h};
    SDL_RenderCopy(renderer_, texture_, &area, &onWindow);
  }
  if (logicalWidth > 0) SDL_RenderSetLogicalSize(renderer_, logicalWidth, logicalHeight);
}

}  // namespace engine
