#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace Corvath::Tools {

// A slow, smooth random wander of the object's local position and rotation around where they were set. When
// something else moves the object, the wander goes on around the new place.
class WanderAround final : public engine::Component {
 public:
  bool isWorking = false;
  engine::Vector3 TranslateAmplitude{0.2f, 0.2f, 0.2f};
  engine::Vector3 RotateAmplitude{7, 5, 7};  // degrees
  float TimeScale = 0.1f;

  void StartWandering();
  void StopWandering() { isWorking = false; }
  engine::Vector3 OriginalPosition() const { return startPosition_; }
  engine::Vector3 OriginalRotation() const { return startAngles_; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override { StopWandering(); }

 private:
  // Per axis between -amplitude and +amplitude, from the engine's Perlin noise at the scaled game time.
  engine::Vector3 Noise(engine::Vector3 amplitude) const;
  void Anchor();

  float offset_ = 0;
  engine::Vector3 startPosition_;
  engine::Vector3 lastPosition_;
  engine::Vector3 startAngles_;
  // The rotation as last written, so that a change by something else is seen without an Euler round trip.
  engine::Quaternion lastRotation_;
};

}  // namespace Corvath::Tools
