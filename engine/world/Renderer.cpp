/*
 * Gives renderers their world-space geometry and their drawing order. A subclass supplies
 * LocalBounds, and WorldCornersInto carries its corners through the transform for the bounds and
 * corner queries. SortForDrawing ranks a caller's list for one camera, using those bounds for
 * depth. Enabling and disabling a renderer adds it to and removes it from the world's registry
 * that All reads.
 */
#include "engine/world/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

Bounds Renderer::GetBounds() const {
  std::array<Vector3, 8> corners;
  const int count = WorldCornersInto(corners);
  // Only the first count entries are corners; a flat shape fills four of the eight.
  return Bounds::Enclosing(std::span<const Vector3>(corners.data(), static_cast<std::size_t>(count)));
}

int Renderer::WorldCornersInto(std::array<Vector3, 8>& corners) const {
  const Bounds local = LocalBounds();
  const Vector3 min = local.Min();
  const Vector3 max = local.Max();
  const Transform& transform = GetTransform();
  int count = 0;
  // A box without depth has one layer of corners. Otherwise the min z layer comes first and the
  // max z layer second, each walked around its rim, and WorldFaceCorners relies on this by taking
  // the first four.
  const int layers = local.extents.z == 0 ? 1 : 2;
  for (int layer = 0; layer < layers; ++layer) {
    const float z = layer == 0 ? min.z : max.z;
    for (Vector3 point :
         {Vector3{min.x, min.y, z}, Vector3{min.x, max.y, z}, Vector3{max.x, max.y, z}, Vector3{max.x, min.y, z}}) {
      corners[count++] = transform.TransformPoint(point);
    }
  }
  return count;
}

std::vector<Vector3> Renderer::WorldCorners() const {
  std::array<Vector3, 8> corners;
  const int count = WorldCornersInto(corners);
  return {corners.begin(), corners.begin() + count};
}

std::array<Vector3, 4> Renderer::WorldFaceCorners() const {
  std::array<Vector3, 8> corners;
  WorldCornersInto(corners);
  return {corners[0], corners[1], corners[2], corners[3]};
}

std::array<Vector3, 4> Renderer::WorldFaceCornersToward(Vector3 viewDirection) const {
  if (IsFlat()) return WorldFaceCorners();
  const Bounds local = LocalBounds();
  const Vector3 lo = local.Min();
  const Vector3 hi = local.Max();
  const Transform& transform = GetTransform();
  // Rotation alone gives the axes, so they stay unit length and scale does not sway the choice of
  // side.
  const Vector3 axes[3] = {transform.Rotation() * Vector3{1, 0, 0}, transform.Rotation() * Vector3{0, 1, 0},
                           transform.Rotation() * Vector3{0, 0, 1}};
  int facing = 2;
  for (int axis = 0; axis < 2; ++axis) {
    // The axis most nearly parallel to the view wins. The strict comparison settles ties in favour
    // of z, then x.
    if (std::abs(Vector3::Dot(axes[axis], viewDirection)) > std::abs(Vector3::Dot(axes[facing], viewDirection))) {
      facing = axis;
    }
  }
  // The side nearer the eye: the one whose outward normal points back along the view.
  const bool minSide = Vector3::Dot(axes[facing], viewDirection) > 0;
  std::array<Vector3, 4> face;
  if (facing == 2) {
    // Unrotated and seen along +z, the dot product is 1, so the side at lo.z is taken, the one
    // facing the eye.
    const float z = minSide ? lo.z : hi.z;
    face = {Vector3{lo.x, lo.y, z}, Vector3{lo.x, hi.y, z}, Vector3{hi.x, hi.y, z}, Vector3{hi.x, lo.y, z}};
  } else if (facing == 1) {
    const float y = minSide ? lo.y : hi.y;
    face = {Vector3{lo.x, y, lo.z}, Vector3{lo.x, y, hi.z}, Vector3{hi.x, y, hi.z}, Vector3{hi.x, y, lo.z}};
  } else {
    const float x = minSide ? lo.x : hi.x;
    face = {Vector3{x, lo.y, lo.z}, Vector3{x, hi.y, lo.z}, Vector3{x, hi.y, hi.z}, Vector3{x, lo.y, hi.z}};
  }
  // The side was picked in local coordinates, so scale and position enter only here.
  for (Vector3& corner : face) corner = transform.TransformPoint(corner);
  return face;
}

const std::vector<Renderer*>& Renderer::All(const World& world) { return WorldRegistry<Renderer>::In(world); }

void Renderer::SortForDrawing(std::vector<Renderer*>& renderers, const Camera& camera) {
  const Vector3 eye = camera.GetTransform().Position();
  const Vector3 forward = camera.GetTransform().Rotation() * Vector3{0, 0, 1};
  // The position in `renderers` breaks ties, so that an unstable sort (which needs no buffer) keeps their order.
  using Key = std::tuple<int, int, int, float, std::size_t>;
  // Kept between calls: sorting every frame allocates nothing once it has grown.
  thread_local std::vector<std::pair<Key, Renderer*>> keyed;
  keyed.clear();
  for (Renderer* renderer : renderers) {
    // Distance along the camera's forward axis, not straight-line distance. It is negated in the
    // key so that farther shapes come first: depths 10 and 4 sort as -10, -4.
    const float depth = Vector3::Dot(renderer->GetBounds().center - eye, forward);
    keyed.emplace_back(
        Key{renderer->sortingLayer_, renderer->sortingOrder_, renderer->RenderQueue(), -depth, keyed.size()}, renderer);
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) renderers[i] = keyed[i].second;
}

std::vector<Renderer*> Renderer::InSubtree(const GameObject& root) { return root.GetComponentsInChildren<Renderer>(); }

Bounds Renderer::SubtreeBounds(const GameObject& root) {
  // Starts empty rather than from a default Bounds, which would otherwise be merged into the
  // result.
  std::optional<Bounds> bounds;
  for (const Renderer* renderer : InSubtree(root)) {
    // Disabled renderers and those sharing an object with a particle system do not count towards
    // the size.
    if (!renderer->Enabled() || renderer->GetComponent<ParticleSystem>() != nullptr) continue;
    const Bounds own = renderer->GetBounds();
    if (bounds) {
      bounds->Encapsulate(own);
    } else {
      bounds = own;
    }
  }
  // With no renderer left to count, the result is a default Bounds, which callers cannot tell from
  // a real one of that value.
  return bounds.value_or(Bounds());
}

void Renderer::OnEnable() { WorldRegistry<Renderer>::Add(*this); }

void Renderer::OnDisable() { WorldRegistry<Renderer>::Remove(*this); }

}  // namespace engine
