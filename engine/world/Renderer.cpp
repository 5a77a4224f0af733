#include "engine/world/Renderer.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

Bounds Renderer::GetBounds() const {
  const std::vector<Vector3> corners = WorldCorners();
  return Bounds::Enclosing(corners);
}

std::vector<Vector3> Renderer::WorldCorners() const {
  const Bounds local = LocalBounds();
  const Vector3 min = local.Min();
  const Vector3 max = local.Max();
  const Transform& transform = GetTransform();
  std::vector<Vector3> corners;
  const int layers = IsFlat() ? 1 : 2;
  for (int layer = 0; layer < layers; ++layer) {
    const float z = layer == 0 ? min.z : max.z;
    for (Vector3 point :
         {Vector3{min.x, min.y, z}, Vector3{min.x, max.y, z}, Vector3{max.x, max.y, z}, Vector3{max.x, min.y, z}}) {
      corners.push_back(transform.TransformPoint(point));
    }
  }
  return corners;
}

const std::vector<Renderer*>& Renderer::All(const World& world) { return WorldRegistry<Renderer>::In(world); }

void Renderer::SortForDrawing(std::vector<Renderer*>& renderers, const Camera& camera) {
  const Vector3 eye = camera.GetTransform().Position();
  const Vector3 forward = camera.GetTransform().Rotation() * Vector3{0, 0, 1};
  using Key = std::tuple<int, int, int, float>;
  std::vector<std::pair<Key, Renderer*>> keyed;
  keyed.reserve(renderers.size());
  for (Renderer* renderer : renderers) {
    const float depth = Vector3::Dot(renderer->GetBounds().center - eye, forward);
    keyed.emplace_back(Key{renderer->sortingLayer_, renderer->sortingOrder_, renderer->RenderQueue(), -depth},
                       renderer);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) renderers[i] = keyed[i].second;
}

std::vector<Renderer*> Renderer::InSubtree(const GameObject& root) { return root.GetComponentsInChildren<Renderer>(); }

Bounds Renderer::SubtreeBounds(const GameObject& root) {
  std::optional<Bounds> bounds;
  for (const Renderer* renderer : InSubtree(root)) {
    if (!renderer->Enabled() || renderer->GetComponent<ParticleSystem>() != nullptr) continue;
    const Bounds own = renderer->GetBounds();
    if (bounds) {
      bounds->Encapsulate(own);
    } else {
      bounds = own;
    }
  }
  return bounds.value_or(Bounds());
}

void Renderer::OnEnable() { WorldRegistry<Renderer>::Add(*this); }

void Renderer::OnDisable() { WorldRegistry<Renderer>::Remove(*this); }

}  // namespace engine
