#pragma once

#include "engine/render/FrameBuffer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"

namespace engine {

class Image;
class Text;
class Transform;

// Draws the active root canvases in sorting order, each one's graphics in hierarchy order (a parent
// before its children, children in sibling order), with the colours' canvas-group alpha and the clipping
// of the masks above them. Rotated elements draw as their screen bounding box.
class UiRenderer {
 public:
  UiRenderer(SpriteLibrary& sprites, TextRenderer& text);

  void Draw(FrameBuffer& target);

 private:
  void DrawTree(FrameBuffer& target, const Transform& node, const Clip& clip, float scale);
  // The clip the children of `node` draw with.
  static Clip ClipForChildren(const Transform& node, const Clip& clip);
  void DrawImage(FrameBuffer& target, const Image& image, const Clip& clip, float scale);
  void DrawText(FrameBuffer& target, const Text& text, const Clip& clip, float scale);

  SpriteLibrary& sprites_;
  TextRenderer& text_;
  Sprite white_;
};

}  // namespace engine
