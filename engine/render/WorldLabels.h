#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/LabelLayouts.h"
#include "engine/render/TextRenderer.h"

namespace engine {

class Camera;
class Text;
class Transform;
class World;

// Adds the labels that stand in the world rather than on a canvas (a score text over a piece) to a draw
// list, on top of the world: each faces the screen at its object's world point, its box the rectangle's
// size in world units and its font size in world units too, both through the main camera. Subtrees with a
// canvas are the UI's and are left to it; a label with no alpha draws nothing.
class WorldLabels {
 public:
  explicit WorldLabels(TextRenderer& text) : labels_(text) {}

  void Build(DrawList& list, World& world);
  const LabelLayouts& Labels() const { return labels_; }

 private:
  void AddTree(DrawList& list, const Camera& camera, const Transform& node, float pixelsPerUnit);
  void AddLabel(DrawList& list, const Camera& camera, const Text& text, float pixelsPerUnit);

  LabelLayouts labels_;
};

}  // namespace engine
