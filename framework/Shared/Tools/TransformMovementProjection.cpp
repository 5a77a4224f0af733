/*
 * Each frame eases the object towards the z-axis point level with the tracked transform, and does
 * nothing once that transform is gone.
 */
#include "framework/Shared/Tools/TransformMovementProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Corvath::Tools {

void TransformMovementProjection::Awake() {
  // Tracking itself, the object keeps its depth while x and y shrink towards 0.
  if (!trackedTransform) trackedTransform = engine::MakeWeak(&GetTransform());
}

void TransformMovementProjection::Update() {
  const engine::Transform* tracked = trackedTransform.Get();
  if (tracked == nullptr) return;
  const float fraction = (1 - std::cos(std::numbers::pi_v<float> * std::clamp(sensitivity, 0.0f, 1.0f))) / 2;
  engine::Transform& own = GetTransform();
  own.SetPosition(engine::Vector3::Lerp(own.Position(), GetProjectionOnPath(tracked->Position()), fraction));
}

}  // namespace Corvath::Tools
