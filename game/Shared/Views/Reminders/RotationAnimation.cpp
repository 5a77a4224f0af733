/*
 * Swings the component's transform with a looping rotation punch, and on a stop kills the loop and
 * puts back the rotation recorded once in Start.
 */
#include "game/Shared/Views/Reminders/RotationAnimation.h"

#include "engine/objects/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace Game {

void RotationAnimation::Start() { initialRotation_ = GetTransform().LocalRotation(); }

engine::Sequence RotationAnimation::StartAnimation() {
  sequence_.Kill();
  sequence_ = engine::Tweens::NewSequence()
                  .Append(engine::TransformTweens::PunchRotation(GetTransform(), timing_.punch, timing_.duration,
                                                                 timing_.vibrato, timing_.elasticity)
                              .SetEase(timing_.ease))
                  .AppendInterval(timing_.delay)
                  .SetLoops(-1)
                  .SetTarget(*this);
  return sequence_;
}

void RotationAnimation::StopAnimation() {
  sequence_.Kill();
  // A kill leaves the transform wherever the swing was, so the start rotation is set explicitly.
  GetTransform().SetLocalRotation(initialRotation_);
}

}  // namespace Game
