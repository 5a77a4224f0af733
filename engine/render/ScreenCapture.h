#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FrameBuffer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A screen image without alpha: 3 bytes (red, green, blue) a pixel, rows top to bottom.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // The alpha channel is dropped.
  static RgbImage From(const FrameBuffer& frame);
  // Opaque again, for drawing and encoding.
  FrameBuffer ToFrameBuffer() const;
};

// Captures of the screen at the end of a frame, after everything has been drawn. A request made during a
// frame is served once that frame is drawn, in the window and headless alike: the renderer that owns the
// capture draws the frame into memory for it. The renderer also takes images to show as sprites. One capture
// is current while its renderer lives. Main thread only.
class ScreenCapture {
 public:
  using Callback = std::function<void(std::shared_ptr<const RgbImage>)>;
  using RequestId = std::uint64_t;
  using RenderFunction = std::function<const FrameBuffer&()>;
  using SpriteSink = std::function<void(Sprite)>;

  ScreenCapture(RenderFunction render, SpriteSink sprites);

  static ScreenCapture* Current();
  static void SetCurrent(ScreenCapture* capture);

  // The callback runs once, with the image of the frame being made now.
  RequestId RequestEndOfFrame(Callback callback);
  // A request not served yet is dropped; a served or unknown one changes nothing.
  void Cancel(RequestId id);
  bool HasRequests() const { return !pending_.empty(); }
  // Draws the frame and hands one image to every request waiting; nothing is drawn when none waits.
  void ServeRequests();

  // Adds or replaces a sprite made at run time (the renderer's sprite library).
  void AddSprite(Sprite sprite) const { sprites_(std::move(sprite)); }

 private:
  RenderFunction render_;
  SpriteSink sprites_;
  std::map<RequestId, Callback> pending_;
  RequestId nextId_ = 1;
};

}  // namespace engine
