#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "game/Shared/Views/Reminders/UIAnimationComponent.h"

namespace Game {

// A looping swing of its own transform: a punch of the rotation that oscillates back to the start, then a
// pause. Stopped, the transform returns to the rotation it had when the component started.
class RotationAnimation final : public UIAnimationComponent {
 public:
  struct Timing {
    // Degrees per axis.
    engine::Vector3 punch{0, 0, 15};
    float duration = 0.5f;
    int vibrato = 10;
    // 0 to 1.
    float elasticity = 1;
    engine::Ease ease = engine::Ease::OutQuad;
    float delay = 0;
  };
  void SetTiming(Timing timing) { timing_ = timing; }

  engine::Sequence StartAnimation() override;
  void StopAnimation() override;

 protected:
  void Start() override;
  void OnDestroy() override { sequence_.Kill(); }

 private:
  Timing timing_;
  engine::Quaternion initialRotation_;
  engine::Sequence sequence_;
};

}  // namespace Game
