#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/world/Bounds.h"

namespace engine {

class Camera;
class GameObject;
class World;

// Something drawn in the world. A renderer describes a box in its object's local space (flat shapes have a
// zero z extent); the render backend reads the world corners, the colour and the draw order from here.
class Renderer : public Component {
 public:
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The local box the shape fills.
  virtual Bounds LocalBounds() const = 0;
  // The colour to draw with, after the material's effects.
  virtual Color DisplayColor() const = 0;
  virtual int RenderQueue() const = 0;
  // True when the local box has no depth: a quad drawn in the local x-y plane.
  bool IsFlat() const { return LocalBounds().extents.z == 0; }

  // World-space box around the shape.
  Bounds GetBounds() const;
  // The corners of the local box in world space. Flat shapes give four, in the order bottom left, top left,
  // top right, bottom right of the local x-y plane; boxes give eight (the flat four at -z, then at +z).
  std::vector<Vector3> WorldCorners() const;
  // The first four of them (the whole flat shape, a box's face at -z), without allocating.
  std::array<Vector3, 4> WorldFaceCorners() const;
  // A box's face that a view along `viewDirection` sees most of (the flat shape itself when flat), in the
  // order bottom left, top left, top right, bottom right of that face's two other local axes.
  std::array<Vector3, 4> WorldFaceCornersToward(Vector3 viewDirection) const;

  // Live renderers of a world, in the order they came alive.
  static const std::vector<Renderer*>& All(const World& world);
  // Back to front: sorting layer, sorting order, render queue, then farther from the camera first.
  static void SortForDrawing(std::vector<Renderer*>& renderers, const Camera& camera);

  // The renderers on `root` and its active descendants, enabled or not; none when `root` is inactive.
  static std::vector<Renderer*> InSubtree(const GameObject& root);
  // The union of the world bounds of the enabled renderers on `root` and its active descendants, leaving
  // out objects that carry a particle system. The first kept renderer's bounds are the start; with none the
  // box is at the origin with zero size.
  static Bounds SubtreeBounds(const GameObject& root);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // WorldCorners into a fixed array; answers how many.
  int WorldCornersInto(std::array<Vector3, 8>& corners) const;

  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
