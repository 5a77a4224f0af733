/*
 * Builds the draw list of a screen and either hands it out or rasterises it into memory. Two lists
 * take turns: one keeps the frame last answered by ChangedFrame, the other is rebuilt and compared
 * with it. Captures go through the same software path, with the world to draw set just for the
 * time they are served.
 */
#include "engine/render/ScreenRenderer.h"

#include "engine/loop/SceneChanges.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SoftwareRasteriser.h"

namespace engine {

ScreenRenderer::ScreenRenderer(const ResourceStore& resources, FontFiles fonts, int width, int height)
    : fonts_(std::move(fonts)),
      text_(fonts_),
      sprites_(resources),
      world_(sprites_),
      worldLabels_(text_),
      ui_(sprites_, text_),
      width_(width),
      height_(height),
      capture_([this]() -> const FrameBuffer& {
        // The world is set only inside ServeCaptures, so requests must be served through it.
        Render(*capturing_);
        return frame_;
      },
               [this](Sprite sprite) { sprites_.Add(std::move(sprite)); }) {
  TextMeasurer::Set(std::make_shared<FontTextMeasurer>(fonts_));
  ScreenCapture::SetCurrent(&capture_);
}

ScreenRenderer::~ScreenRenderer() {
  // Another renderer may have made its own capture current since; that one is left in place.
  if (ScreenCapture::Current() == &capture_) ScreenCapture::SetCurrent(nullptr);
  TextMeasurer::Set(nullptr);
}

void ScreenRenderer::ServeCaptures(World& world) {
  if (!capture_.HasRequests()) return;
  capturing_ = &world;
  capture_.ServeRequests();
  capturing_ = nullptr;
}

const DrawList& ScreenRenderer::Build(World& world) {
  // Writes to the list not shown. Render and Screenshot build here too, without changing what
  // ChangedFrame compares against.
  DrawList& list = lists_[1 - shown_];
  list.Clear(width_, height_);
  world_.Build(list, world);
  worldLabels_.Build(list, world);
  ui_.Build(list);
  return list;
}

const DrawList* ScreenRenderer::ChangedFrame(World& world) {
  const DrawList& list = Build(world);
  // Taken before the condition, which could otherwise stop early and leave the mark for a later
  // frame.
  const bool marked = SceneChanges::Take();
  if (anyShown_ && !marked && list == lists_[shown_]) return nullptr;
  shown_ = 1 - shown_;
  anyShown_ = true;
  return &list;
}

void ScreenRenderer::Render(World& world) { SoftwareRasteriser::Execute(Build(world), frame_); }

void ScreenRenderer::Resize(int width, int height) {
  // Takes effect with the next Build, which passes the size to the list.
  width_ = width;
  height_ = height;
}

void ScreenRenderer::Screenshot(World& world, const std::filesystem::path& path, int jpegQuality) {
  Render(world);
  ImageCodec::WriteFile(frame_, path, jpegQuality);
}

}  // namespace engine
