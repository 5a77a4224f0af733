#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/LabelLayouts.h"
#include "engine/render/ShapedHoles.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class ParticleSystem;
class Text;
class Transform;

// Adds the active root canvases to a draw list in sorting order, each one's graphics in hierarchy order (a
// parent before its children, children in sibling order), with the colours' canvas-group alpha and the
// clipping of the masks above them; a particle system on a canvas object draws its particles there. Rotated
// elements draw as their screen bounding box. The canvas groups are gathered on the way down rather than looked
// up from every graphic.
class UiRenderer {
 public:
  UiRenderer(SpriteLibrary& sprites, TextRenderer& text);

  void Build(DrawList& list);
  const LabelLayouts& Labels() const { return labels_; }

 private:
  void AddTree(DrawList& list, const Transform& node, std::uint16_t clip, float scale);
  void AddGraphics(DrawList& list, const GameObject& object, std::uint16_t clip, float scale);
  void AddChildren(DrawList& list, const Transform& node, std::uint16_t clip, float scale);
  // Adds the live canvas groups of the objects above `node`, the topmost first, then those of `object`.
  void PushGroupsAbove(const Transform& node);
  void PushGroups(const GameObject& object);
  // The alpha of the gathered groups, as CanvasGroup::AlphaFor works it out for the node being added.
  float GroupAlpha() const;
  // The clip the children of `node` draw with.
  std::uint16_t ClipForChildren(DrawList& list, const Transform& node, std::uint16_t clip);
  // An inverted mask's hole: the shape of its image's sprite, or its rectangle.
  Clip WithMaskHole(const Clip& clip, const Graphic& shape, const PixelRect& area);
  void AddImage(DrawList& list, const Image& image, std::uint16_t clip, float scale, float groupAlpha);
  void AddText(DrawList& list, const Text& text, std::uint16_t clip, float scale, float groupAlpha);
  void AddParticles(DrawList& list, const ParticleSystem& particles, std::uint16_t clip, float scale);

  SpriteLibrary& sprites_;
  LabelLayouts labels_;
  ShapedHoles holes_;
  Sprite white_;
  // The live canvas groups over the node being added: the nearest object's last, each object's own in
  // reverse component order, so that reading from the back meets them as CanvasGroup::AlphaFor does.
  std::vector<const CanvasGroup*> groups_;
};

}  // namespace engine
