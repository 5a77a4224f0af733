/*
 * Collects requests for an image of the screen and answers them together from one drawing. Serving
 * calls the render function once, strips the alpha into a shared image and passes that image to
 * each waiting callback. The current capture is a plain pointer that owns nothing, so whoever sets
 * it must clear it before the capture goes away.
 */
#include "engine/render/ScreenCapture.h"

namespace engine {
namespace {

ScreenCapture* currentCapture = nullptr;

}  // namespace

RgbImage RgbImage::From(const FrameBuffer& frame) {
  RgbImage image{.width = frame.Width(), .height = frame.Height(), .pixels = {}};
  const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  image.pixels.resize(count * 3);
  const std::uint8_t* from = frame.Data();
  std::uint8_t* to = image.pixels.data();
  for (std::size_t i = 0; i < count; ++i, from += 4, to += 3) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
  }
  return image;
}

FrameBuffer RgbImage::ToFrameBuffer() const {
  FrameBuffer frame(width, height);
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const std::uint8_t* from = pixels.data();
  std::uint8_t* to = frame.Data();
  for (std::size_t i = 0; i < count; ++i, from += 3, to += 4) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
    // The source holds no alpha, so each pixel is made fully opaque.
    to[3] = 255;
  }
  return frame;
}

ScreenCapture::ScreenCapture(RenderFunction render, SpriteSink sprites)
    : render_(std::move(render)), sprites_(std::move(sprites)) {}

ScreenCapture* ScreenCapture::Current() { return currentCapture; }

void ScreenCapture::SetCurrent(ScreenCapture* capture) { currentCapture = capture; }

ScreenCapture::RequestId ScreenCapture::RequestEndOfFrame(Callback callback) {
  // Ids count up from 1, and the map is ordered by id, so callbacks run in the order of their
  // requests.
  const RequestId id = nextId_++;
  pending_.emplace(id, std::move(callback));
  return id;
}

void ScreenCapture::Cancel(RequestId id) { pending_.erase(id); }

void ScreenCapture::ServeRequests() {
  if (pending_.empty()) return;
  // Drawn before the requests are taken out, so they go on waiting if drawing throws.
  auto image = std::make_shared<const RgbImage>(RgbImage::From(render_()));
  // A callback may request again: that request waits for the next frame.
  std::map<RequestId, Callback> serving;
  serving.swap(pending_);
  for (auto& [id, callback] : serving) callback(image);
}

}  // namespace engine
