#include "engine/render/ScreenRenderer.h"

#include "engine/render/FontTextMeasurer.h"
#include "engine/render/ImageCodec.h"

namespace engine {

ScreenRenderer::ScreenRenderer(const ResourceStore& resources, FontFiles fonts, int width, int height)
    : fonts_(std::move(fonts)), text_(fonts_), sprites_(resources), world_(sprites_), ui_(sprites_, text_), frame_(width, height) {
  TextMeasurer::Set(std::make_shared<FontTextMeasurer>(fonts_));
}

ScreenRenderer::~ScreenRenderer() { TextMeasurer::Set(nullptr); }

void ScreenRenderer::Render(World& world) {
  world_.Draw(frame_, world);
  ui_.Draw(frame_);
}

void ScreenRenderer::Resize(int width, int height) {
  if (width != frame_.Width() || height != frame_.Height()) frame_ = FrameBuffer(width, height);
}

void ScreenRenderer::Screenshot(World& world, const std::filesystem::path& path, int jpegQuality) {
  Render(world);
  ImageCodec::WriteFile(frame_, path, jpegQuality);
}

}  // namespace engine
