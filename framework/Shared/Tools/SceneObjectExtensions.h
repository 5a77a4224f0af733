#pragma once

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/world/Bounds.h"
#include "engine/world/Renderer.h"

namespace Corvath::Tools {

struct SceneObjectExtensions {
  // The union of the world bounds of the enabled renderers on the object and its active descendants, objects
  // with a particle system left out; zero bounds at the origin when there are none.
  static engine::Bounds GetBounds(const engine::GameObject& object) { return engine::Renderer::SubtreeBounds(object); }
  // The renderers on the object and its active descendants.
  static std::vector<engine::Renderer*> GetRenderers(const engine::GameObject& object) {
    return engine::Renderer::InSubtree(object);
  }
};

// Layers sit on colliders in this engine, so a layer change reaches every collider below the transform.
struct TransformExtensions {
  // Throws std::invalid_argument outside 0..31.
  static void ChangeLayerRecursive(engine::Transform& transform, int layer);
};

}  // namespace Corvath::Tools
