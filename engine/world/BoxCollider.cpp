/*
 * Answers bounds, ray and nearest-point queries for a box that may be turned and scaled. Each
 * query first builds a WorldBox from the current transform, so nothing is cached and moves take
 * effect at once. Rays and points are then taken into the box's own axes, where the box is centred
 * at the origin, and the results are turned back into the world.
 */
#include "engine/world/BoxCollider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/objects/Transform.h"

namespace engine {

// The box as an oriented box in the world: centre, rotation and half extents along its own axes.
struct BoxCollider::WorldBox {
  Vector3 center;
  Quaternion rotation;
  Vector3 half;

  Vector3 ToLocal(Vector3 world) const { return rotation.Inverse() * (world - center); }
  Vector3 ToWorld(Vector3 local) const { return center + rotation * local; }
};

BoxCollider::WorldBox BoxCollider::InWorld() const {
  const Transform& transform = GetTransform();
  // The scale is already in the half extents, so WorldBox converts with rotation and translation
  // alone. The absolute values below keep a negative scale from reversing the ranges that the
  // queries rely on.
  const Vector3 scaled = Vector3::Scale(transform.LossyScale(), size_) * 0.5f;
  return {transform.TransformPoint(center_),
          transform.Rotation(),
          {std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)}};
}

Bounds BoxCollider::GetBounds() const {
  const WorldBox box = InWorld();
  std::array<Vector3, 8> corners;
  // The three low bits of i choose the signs of x, y and z: i = 5 gives +x, -y, +z.
  for (int i = 0; i < 8; ++i) {
    corners[i] = box.ToWorld(
        {(i & 1) ? box.half.x : -box.half.x, (i & 2) ? box.half.y : -box.half.y, (i & 4) ? box.half.z : -box.half.z});
  }
  return Bounds::Enclosing(corners);
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) {
  const WorldBox box = InWorld();
  const Vector3 origin = box.ToLocal(ray.origin);
  const Vector3 direction = box.rotation.Inverse() * ray.direction;
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float h[3] = {box.half.x, box.half.y, box.half.z};

  // Slab test: the ray is inside the box between the latest entry and the earliest exit over the three axes.
  float entry = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int entryAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
    // them, otherwise the axis sets no limit. Skipping it also avoids dividing by almost zero.
    if (std::fabs(d[axis]) < 1e-12f) {
      if (std::fabs(o[axis]) > h[axis]) return std::nullopt;
      continue;
    }
    float near = (-h[axis] - o[axis]) / d[axis];
    float far = (h[axis] - o[axis]) / d[axis];
    // A ray running towards the negative side meets the positive face first.
    if (near > far) std::swap(near, far);
    if (near > entry) {
      entry = near;
      entryAxis = axis;
    }
    exit = std::min(exit, far);
  }
  // A negative entry means the ray starts inside or the box lies behind. With half extent 0.5,
  // origin -3 and direction +1, entry is 2.5 and exit 3.5.
  if (entryAxis < 0 || entry > exit || entry < 0 || entry > maxDistance) return std::nullopt;

  Vector3 localNormal;
  // The normal points against the ray on the axis it entered last.
  const float outward = d[entryAxis] > 0 ? -1.0f : 1.0f;
  (entryAxis == 0 ? localNormal.x : entryAxis == 1 ? localNormal.y : localNormal.z) = outward;
  return RaycastHit{this, ray.GetPoint(entry), box.rotation * localNormal, entry};
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
  const WorldBox box = InWorld();
  const Vector3 local = box.ToLocal(point);
  // Clamping each axis leaves an inside point where it is and moves an outside one to the surface.
  return box.ToWorld({std::clamp(local.x, -box.half.x, box.half.x), std::clamp(local.y, -box.half.y, box.half.y),
                      std::clamp(local.z, -box.half.z, box.half.z)});
}

}  // namespace engine
