/*
 * Shows and hides a hint bubble by tweening its scale, with isActive_ keeping a repeated call from
 * starting another animation.
 */
#include "framework/Shared/Ui/Components/SmartHintButton.h"

#include "engine/tweens/TransformTweens.h"
#include "framework/Shared/Ui/UiTweenExtensions.h"

namespace Corvath::Ui {

void SmartHintButton::TryShow() {
  engine::GameObject* bubble = hintObject.Get();
  if (!isActive_ && bubble != nullptr) {
    engine::Transform& transform = bubble->GetTransform();
    if (bubbleTween_.IsActive()) {
      bubbleTween_ = UiTweenExtensions::Punch(transform, 1, 0.2f, 0.5f);
    } else {
      // From makes the tween start at 0 and end at the bubble's present scale, which is why
      // TryHide restores 1 after shrinking.
      bubbleTween_ = engine::TransformTweens::Scale(transform, 0, 0.15f).From().SetEase(engine::Ease::OutBack);
    }
    bubble->SetActive(true);
  }
  moveTween.Rewind();
  isActive_ = true;
  Init();
}

void SmartHintButton::TryHide() {
  engine::GameObject* bubble = hintObject.Get();
  if (isActive_ && bubble != nullptr) {
    engine::Transform& transform = bubble->GetTransform();
    // The weak reference is captured, so a bubble destroyed during the shrink is skipped.
    bubbleTween_ = engine::TransformTweens::Scale(transform, 0, 0.12f).OnComplete([bubble = hintObject] {
      if (engine::GameObject* shrunk = bubble.Get()) {
        shrunk->GetTransform().SetLocalScale({1, 1, 1});
        shrunk->SetActive(false);
      }
    });
  }
  isActive_ = false;
  moveTween.Rewind();
}

}  // namespace Corvath::Ui
