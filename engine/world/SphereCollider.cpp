/*
 * Answers bounds, ray and closest-point queries in world space, each working out the centre and
 * radius afresh from the current transform.
 */
#include "engine/world/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Transform.h"

namespace engine {

Vector3 SphereCollider::WorldCenter() const { return GetTransform().TransformPoint(center_); }

float SphereCollider::WorldRadius() const {
  const Vector3 scale = GetTransform().LossyScale();
  // Mirrored objects have negative scales, so sizes are compared without their sign: (-3, 1, 2)
  // gives three times the radius.
  return radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

Bounds SphereCollider::GetBounds() const {
  const float radius = WorldRadius();
  return Bounds(WorldCenter(), Vector3{radius, radius, radius} * 2.0f);
}

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) {
  const Vector3 center = WorldCenter();
  const float radius = WorldRadius();
  const Vector3 toOrigin = ray.origin - center;
  // The quadratic for the hit distance relies on a ray direction of length 1. From 5 units away,
  // straight at a sphere of radius 1: c = 24, b = -5, the discriminant is 1 and the distance 4.
  const float c = Vector3::Dot(toOrigin, toOrigin) - radius * radius;
  if (c < 0) return std::nullopt;  // starts inside
  const float b = Vector3::Dot(toOrigin, ray.direction);
  const float discriminant = b * b - c;
  // A positive b means the ray heads away from the centre.
  if (b > 0 || discriminant < 0) return std::nullopt;
  const float distance = -b - std::sqrt(discriminant);
  if (distance > maxDistance) return std::nullopt;
  const Vector3 point = ray.GetPoint(distance);
  return RaycastHit{this, point, (point - center).Normalized(), distance};
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
  const Vector3 center = WorldCenter();
  const float radius = WorldRadius();
  const Vector3 offset = point - center;
  const float distance = offset.Magnitude();
  return distance <= radius ? point : center + offset * (radius / distance);
}

}  // namespace engine
