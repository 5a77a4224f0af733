#pragma once

#include "engine/world/Collider.h"

namespace engine {

// A box in its object's local space, turned and scaled with the object.
class BoxCollider final : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }

  Bounds GetBounds() const override;
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
  Vector3 ClosestPoint(Vector3 point) const override;

 private:
  struct WorldBox;
  WorldBox InWorld() const;

  Vector3 center_;
  Vector3 size_ = Vector3::One();
};

}  // namespace engine
