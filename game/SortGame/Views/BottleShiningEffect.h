#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/ui/UiEvent.h"
#include "engine/world/ParticleSystem.h"

namespace Game {

// The shine that sweeps up a completed bottle: its animated target turns and rises from the frame's bottom
// edge, its particles trailing, until it has passed the top; then the particles stop and the completion
// show goes on. It runs its motion only while active.
class BottleShiningEffect final : public engine::Component {
 public:
  struct Parts {
    std::vector<engine::ParticleSystem*> particles;
    engine::Transform* animatedTarget = nullptr;
    engine::Vector3 rotationAxis{0, 0, 1};
    float rotationAngle = 0;  // degrees a frame
    engine::Vector3 movementAxis{1, 0, 0};
    float movementSpeed = 6;  // units a second
    float maxMovementOffset = 0;
    float initialOffset = 0;
  };
  void SetParts(Parts parts);

  // At `localPosition` under its parent; it stops once its target is `maxMovementOffset` past the height.
  void Init(engine::Vector3 localPosition, float bottleHeight);
  void Play();
  void Stop();
  bool IsActive() const { return isActive_; }
  float MaxMovement() const { return maxMovement_; }
  engine::Transform* AnimatedTarget() const { return target_.Get(); }
  engine::UiEvent<>& OnParticleSystemStoppedAction() { return stopped_; }

 protected:
  void Awake() override { SetEnabled(false); }
  void Update() override;

 private:
  std::vector<engine::WeakRef<engine::ParticleSystem>> particles_;
  engine::WeakRef<engine::Transform> target_;
  Parts parts_;
  float maxMovement_ = 0;
  bool isActive_ = false;
  engine::UiEvent<> stopped_;
};

}  // namespace Game
