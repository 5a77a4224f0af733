#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class World;

// The software renderer of one screen: the world through the main camera, then the canvases, into a frame
// buffer the size of the screen. While it lives, UI text is measured with its fonts.
class ScreenRenderer {
 public:
  // Throws FontError when the fonts cannot be opened.
  ScreenRenderer(const ResourceStore& resources, FontFiles fonts, int width, int height);
  ~ScreenRenderer();
  ScreenRenderer(const ScreenRenderer&) = delete;
  ScreenRenderer& operator=(const ScreenRenderer&) = delete;

  void Render(World& world);
  const FrameBuffer& Frame() const { return frame_; }
  void Resize(int width, int height);

  // Renders the world as it is now and writes the frame: JPEG at `jpegQuality` when the name ends in .jpg,
  // PNG otherwise. Throws FileError when the file cannot be written.
  void Screenshot(World& world, const std::filesystem::path& path, int jpegQuality = 90);

  SpriteLibrary& Sprites() { return sprites_; }
  TextRenderer& Texts() { return text_; }

 private:
  FontLibrary fonts_;
  TextRenderer text_;
  SpriteLibrary sprites_;
  WorldRenderer world_;
  UiRenderer ui_;
  FrameBuffer frame_;
};

}  // namespace engine
