/*
 * Builds fades and punches that begin from a fixed alpha or scale instead of the current one, so a
 * repeated call looks the same each time.
 */
#include "framework/Shared/Ui/UiTweenExtensions.h"

#include "engine/core/Lifetime.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"

namespace Corvath::Ui {

engine::Tween UiTweenExtensions::FadeIn(engine::CanvasGroup& group, float duration) {
  group.GetGameObject().SetActive(true);
  group.SetAlpha(0);
  return engine::UiTweens::Fade(group, 1, duration);
}

engine::Tween UiTweenExtensions::FadeOut(engine::CanvasGroup& group, float duration) {
  // The tween may outlive the group, so its callbacks hold the group weakly and do nothing once it
  // is gone.
  engine::WeakRef<engine::CanvasGroup> weak = engine::MakeWeak(&group);
  // From 1 as the tween starts, whatever the alpha was when it was asked for.
  return engine::Tweens::Value(1.0f, 0.0f, duration,
                               [weak](float alpha) {
                                 if (weak) weak->SetAlpha(alpha);
                               })
      .SetTarget(group)
      .OnComplete([weak] {
        if (weak) weak->GetGameObject().SetActive(false);
      });
}

engine::Tween UiTweenExtensions::Punch(engine::Transform& transform, float scale, float size, float duration) {
  // Older tweens go first: one left running could overwrite the scale set below or add its own
  // swing to the new punch.
  engine::Tweens::KillByTarget(transform);
  transform.SetLocalScale({scale, scale, scale});
  return engine::TransformTweens::PunchScale(transform, {size, size, size}, duration, 1, 1);
}

}  // namespace Corvath::Ui
