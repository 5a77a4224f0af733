#pragma once

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/objects/Transform.h"

namespace Corvath::Tools {

// Every frame, moves its object a part of the way toward the point on the z axis level with the tracked
// transform: (1 - cos(pi * sensitivity)) / 2 of the way, about 0.794 at 0.7.
class TransformMovementProjection final : public engine::Component {
 public:
  // Its own transform when none is set.
  engine::WeakRef<engine::Transform> trackedTransform;
  float sensitivity = 0.7f;  // 0 to 1

  static engine::Vector3 GetProjectionOnPath(engine::Vector3 point) { return {0, 0, point.z}; }

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Corvath::Tools
