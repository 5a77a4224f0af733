/*
 * Opens and closes a UI object with a scale tween and an alpha tween side by side. Both directions
 * stop any running transition, note the resting scale, start the two tweens and hand them to Track
 * with a function that restores the pose.
 */
#include "framework/Shared/Ui/BumpCrossFader.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TransformTweens.h"
#include "framework/Shared/Ui/UiTweenExtensions.h"

namespace Corvath::Ui {

void BumpCrossFader::Awake() { Group(); }

// Finds or adds the group on first use, so a fade also works before Awake has run.
engine::CanvasGroup& BumpCrossFader::Group() {
  if (cg_ == nullptr) {
    cg_ = GetComponent<engine::CanvasGroup>();
    if (cg_ == nullptr) cg_ = &GetGameObject().AddComponent<engine::CanvasGroup>();
  }
  return *cg_;
}

void BumpCrossFader::FadeIn(std::function<void()> onFinished) {
  // Must come before the scale is read: a stopped transition puts its scale back, so `rest` is not
  // a half-way value.
  StopRunning();
  engine::Transform& transform = GetGameObject().GetTransform();
  const engine::Vector3 rest = transform.LocalScale();
  transform.SetLocalScale({scale_, scale_, scale_});
  // Completion hangs on the growth, which by default takes 0.2 s against 0.1 s for the fade.
  engine::Tween grow = engine::TransformTweens::Scale(transform, rest, time_)
                           .SetEase(engine::Ease::OutBack)
                           .OnComplete([onFinished = std::move(onFinished)] { Finish(onFinished); });
  engine::Tween fade = UiTweenExtensions::FadeIn(Group(), FadeInSeconds);
  Track({grow, fade}, RestoreTo(rest));
}

void BumpCrossFader::FadeOut(std::function<void()> onFinished) {
  // Returns before Group() could add a component to an object on its way out.
  if (IsBeingDestroyed() || GetGameObject().IsBeingDestroyed()) return;
  StopRunning();
  engine::Transform& transform = GetGameObject().GetTransform();
  const engine::Vector3 rest = transform.LocalScale();
  engine::Tween shrink = engine::TransformTweens::Scale(transform, ClosedScale, FadeOutSeconds);
  engine::Tween fade = UiTweenExtensions::FadeOut(Group(), FadeOutSeconds).OnComplete(
      [onFinished = std::move(onFinished)] { Finish(onFinished); });
  Track({shrink, fade}, RestoreTo(rest));
}

std::function<void()> BumpCrossFader::RestoreTo(engine::Vector3 scale) {
  // Weak references, because the object or its group may be gone by the time this runs.
  return [transform = engine::MakeWeak(&GetGameObject().GetTransform()), group = engine::MakeWeak(&Group()), scale] {
    if (transform) transform->SetLocalScale(scale);
    if (group) group->SetAlpha(1);
  };
}

}  // namespace Corvath::Ui
