#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/world/Bounds.h"
#include "engine/world/Ray.h"

namespace engine {

class Collider;
class World;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

// A shape that ray casts and overlap queries meet. Only live colliders (enabled, on active objects) take
// part. The layer (0..31) sits on the collider, as game objects carry none; queries filter by a layer mask.
class Collider : public Component {
 public:
  static constexpr int kLayerCount = 32;

  int Layer() const { return layer_; }
  // Throws std::invalid_argument outside 0..31.
  void SetLayer(int layer);
  std::uint32_t LayerBit() const { return 1u << layer_; }
  // Triggers are met by queries like any other collider; the flag is for the code that handles the hit.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }

  // World-space box around the shape.
  virtual Bounds GetBounds() const = 0;
  // Where the ray enters the shape, no farther than maxDistance. A ray that starts inside the shape does not
  // meet it.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) = 0;
  // The point of the shape nearest to `point`: the point itself when it lies inside.
  virtual Vector3 ClosestPoint(Vector3 point) const = 0;

  static const std::vector<Collider*>& All(const World& world);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int layer_ = 0;
  bool isTrigger_ = false;
};

}  // namespace engine
