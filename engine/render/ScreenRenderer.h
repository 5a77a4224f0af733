#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldLabels.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class World;

// The draw list of one screen: the world through the main camera with its labels, then the canvases. It is executed by the
// window's renderer, or rasterised in software into a frame buffer (allocated when first asked for) for
// screenshots. While it lives, UI text is measured with its fonts and its end-of-frame capture is the current
// one.
class ScreenRenderer {
 public:
  // Throws FontError when the fonts cannot be opened.
  ScreenRenderer(const ResourceStore& resources, FontFiles fonts, int width, int height);
  ~ScreenRenderer();
  ScreenRenderer(const ScreenRenderer&) = delete;
  ScreenRenderer& operator=(const ScreenRenderer&) = delete;

  // The world's draw list as it is now.
  const DrawList& Build(World& world);
  // The same, unless it draws exactly what the last frame answered here did and no scene change was
  // marked: then null, as there is nothing new to show.
  const DrawList* ChangedFrame(World& world);

  // Rasterises the world as it is now into Frame().
  void Render(World& world);
  const FrameBuffer& Frame() const { return frame_; }
  void Resize(int width, int height);

  // Renders the world as it is now and writes the frame: JPEG at `jpegQuality` when the name ends in .jpg,
  // PNG otherwise. Throws FileError when the file cannot be written.
  void Screenshot(World& world, const std::filesystem::path& path, int jpegQuality = 90);

  // Serves the end-of-frame captures asked for during this frame (after the frame has been presented).
  void ServeCaptures(World& world);
  ScreenCapture& Capture() { return capture_; }

  SpriteLibrary& Sprites() { return sprites_; }
  TextRenderer& Texts() { return text_; }
  const LabelLayouts& Labels() const { return ui_.Labels(); }

 private:
  FontLibrary fonts_;
  TextRenderer text_;
  SpriteLibrary sprites_;
  WorldRenderer world_;
  WorldLabels worldLabels_;
  UiRenderer ui_;
  int width_;
  int height_;
  // The list last answered by ChangedFrame, and the one being built.
  DrawList lists_[2];
  int shown_ = 0;
  bool anyShown_ = false;
  FrameBuffer frame_;
  World* capturing_ = nullptr;
  ScreenCapture capture_;
};

}  // namespace engine
