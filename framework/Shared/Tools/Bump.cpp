/*
 * Runs an endless yoyo scale tween, started on enable unless switched manually, and ended on
 * disable.
 */
#include "framework/Shared/Tools/Bump.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"

namespace Corvath::Tools {

void Bump::Tween() {
  // Kills a running pulse and restores scale one, so two tweens never compete for the scale.
  CancelTween();
  tween_ = engine::TransformTweens::Scale(GetTransform(), scaleValue, scaleTime)
               .SetEase(ease)
               .SetLoops(-1, engine::LoopType::Yoyo);
}

void Bump::CancelTween() {
  if (!tween_.IsActive()) return;
  tween_.Kill();
  tween_ = {};
  GetTransform().SetLocalScale(engine::Vector3::One());
}

void Bump::OnEnable() {
  if (!manualSwitch) Tween();
}

void Bump::OnDisable() { CancelTween(); }

}  // namespace Corvath::Tools
