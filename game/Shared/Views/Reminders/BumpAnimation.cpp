/*
 * Bumps the component's own transform through a scale sequence, once or looped with a pause, and
 * kills both the bump and the shrink left by an earlier stop before starting either, so that two
 * tweens never compete for the same scale.
 */
#include "game/Shared/Views/Reminders/BumpAnimation.h"

#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace Game {

engine::Tween BumpAnimation::ScaleDown() {
  return engine::TransformTweens::Scale(GetTransform(), 1, timing_.duration).SetEase(timing_.ease);
}

// Both tweens read their start scale when they begin, so the way down starts where the way up ended.
engine::Sequence BumpAnimation::NewBump() {
  scale_.Kill();
  down_.Kill();
  engine::Transform& transform = GetTransform();
  // The target is the current scale times the coefficient: 1 gives 1.1 by default, a restart at
  // 1.05 gives 1.155.
  engine::Tween up = engine::TransformTweens::Scale(transform, transform.LocalScale() * timing_.scaleCoefficient,
                                                    timing_.duration)
                         .SetEase(timing_.ease);
  scale_ = engine::Tweens::NewSequence().Append(up).Append(ScaleDown()).SetTarget(*this);
  return scale_;
}

engine::Sequence BumpAnimation::StartAnimation() { return NewBump().AppendInterval(timing_.delay).SetLoops(-1); }

engine::Sequence BumpAnimation::AnimateOnce() { return NewBump(); }

void BumpAnimation::StopAnimation() {
  scale_.Kill();
  down_.Kill();
  down_ = ScaleDown().SetTarget(*this);
}

void BumpAnimation::OnDestroy() {
  scale_.Kill();
  down_.Kill();
}

}  // namespace Game
