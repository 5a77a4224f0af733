#include "framework/Shared/Ui/BumpCrossFader.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TransformTweens.h"
#include "framework/Shared/Ui/UiTweenExtensions.h"

namespace Corvath::Ui {

void BumpCrossFader::Awake() { Group(); }

engine::CanvasGroup& BumpCrossFader::Group() {
  if (cg_ == nullptr) {
    cg_ = GetComponent<engine::CanvasGroup>();
    if (cg_ == nullptr) cg_ = &GetGameObject().AddComponent<engine::CanvasGroup>();
  }
  return *cg_;
}

void BumpCrossFader::FadeIn(std::function<void()> onFinished) {
  engine::Transform& transform = GetGameObject().GetTransform();
  const engine::Vector3 rest = transform.LocalScale();
  transform.SetLocalScale({scale_, scale_, scale_});
  engine::TransformTweens::Scale(transform, rest, time_)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([onFinished = std::move(onFinished)] { Finish(onFinished); });
  UiTweenExtensions::FadeIn(Group(), FadeInSeconds);
}

void BumpCrossFader::FadeOut(std::function<void()> onFinished) {
  if (IsBeingDestroyed() || GetGameObject().IsBeingDestroyed()) return;
  engine::TransformTweens::Scale(GetGameObject().GetTransform(), ClosedScale, FadeOutSeconds);
  UiTweenExtensions::FadeOut(Group(), FadeOutSeconds).OnComplete([onFinished = std::move(onFinished)] {
    Finish(onFinished);
  });
}

}  // namespace Corvath::Ui
