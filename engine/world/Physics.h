#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/world/Collider.h"
#include "engine/world/Ray.h"

namespace engine {

// Queries over the live colliders of the current world. Brute force over every collider: the scenes hold a
// few hundred at most.
class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = ~0u;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr std::uint32_t LayerMask(int layer) { return 1u << layer; }

  // The nearest collider the ray enters within maxDistance, among the layers of the mask.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           std::uint32_t layerMask = kAllLayers);
  // Every collider the ray enters within maxDistance, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            std::uint32_t layerMask = kAllLayers);
  // Every collider touching or inside the sphere, in the order the colliders came alive.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine
