/*
 * Answers ray and sphere queries by visiting the current world's live colliders whose layer bit is
 * in the mask. The geometry is left to each collider's Raycast and ClosestPoint; the queries here
 * only filter, compare and order the results.
 */
#include "engine/world/Physics.h"

#include <algorithm>

#include "engine/objects/World.h"

namespace engine {
namespace {

template <class Visit>
void ForEachCollider(std::uint32_t layerMask, Visit&& visit) {
  // No user code runs inside a query, so the live list cannot change under the loop.
  for (Collider* collider : Collider::All(World::Current())) {
    if ((collider->LayerBit() & layerMask) != 0) visit(*collider);
  }
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  std::optional<RaycastHit> nearest;
  ForEachCollider(layerMask, [&](Collider& collider) {
    // The reach shrinks to the best hit so far. The strict comparison below lets the collider that
    // came alive first win a tie.
    const float reach = nearest ? nearest->distance : maxDistance;
    if (auto hit = collider.Raycast(ray, reach); hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  });
  return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  ForEachCollider(layerMask, [&](Collider& collider) {
    if (auto hit = collider.Raycast(ray, maxDistance)) hits.push_back(*hit);
  });
  // Stable, so hits at equal distance keep the order in which their colliders came alive.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask) {
  std::vector<Collider*> found;
  ForEachCollider(layerMask, [&](Collider& collider) {
    // A collider exactly at the radius counts.
    if (Vector3::Distance(collider.ClosestPoint(center), center) <= radius) found.push_back(&collider);
  });
  return found;
}

}  // namespace engine
