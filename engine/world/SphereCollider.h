#pragma once

#include "engine/world/Collider.h"

namespace engine {

// A sphere in its object's local space; its world radius grows with the object's largest scale.
class SphereCollider final : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }

  Vector3 WorldCenter() const;
  float WorldRadius() const;

  Bounds GetBounds() const override;
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
  Vector3 ClosestPoint(Vector3 point) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
