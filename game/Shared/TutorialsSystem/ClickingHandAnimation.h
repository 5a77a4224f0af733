#pragma once

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

namespace Game {

// The pointing hand of a tutorial window: it sits below its target and taps towards it, back and forth for
// ever. The offsets are in canvas units (pixels of the 1080 x 1920 reference screen).
class ClickingHandAnimation final : public engine::Component {
 public:
  engine::WeakRef<engine::Transform> ClickingHand;
  float Duration = 0.6f;
  float InitialOffset = -120;
  float Offset = 100;
  engine::Ease MovementEase = engine::Ease::InOutSine;

  // `target` is a world position; in an overlay canvas that is the screen point, so UI targets pass their
  // own position. A running tap stops first, so one loop runs, from the new target.
  engine::Tween PlayTapOnTargetAnimation(engine::Vector3 target);
  void StopAnimation() { handTween_.Kill(); }
  // Where a world point on the ground plane (its height dropped) shows on an overlay canvas, through the
  // main camera; with no camera the point itself.
  static engine::Vector3 GetWorldToScreenPosition(engine::Vector3 world);

 protected:
  void OnDestroy() override { StopAnimation(); }

 private:
  engine::Tween handTween_;
};

}  // namespace Game
