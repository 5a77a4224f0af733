#include "framework/Shared/Ui/SlideFader.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"

namespace Corvath::Ui {
namespace {

float AxisOf(engine::Vector3 position, int axis) { return axis == 0 ? position.x : position.y; }

engine::Vector3 WithAxis(engine::Vector3 position, int axis, float value) {
  (axis == 0 ? position.x : position.y) = value;
  return position;
}

engine::Tween MoveAxis(engine::Transform& transform, int axis, float end, float duration) {
  return axis == 0 ? engine::TransformTweens::LocalMoveX(transform, end, duration)
                   : engine::TransformTweens::LocalMoveY(transform, end, duration);
}

}  // namespace

void SlideFader::Awake() {
  if (!invert_) delta_ = -delta_;
}

void SlideFader::FadeIn(std::function<void()> onFinished) {
  engine::Transform& transform = GetGameObject().GetTransform();
  const engine::Vector3 rest = transform.LocalPosition();
  transform.SetLocalPosition(WithAxis(rest, axis_, AxisOf(rest, axis_) + static_cast<float>(delta_)));
  MoveAxis(transform, axis_, AxisOf(rest, axis_), duration_).OnComplete([onFinished = std::move(onFinished)] {
    Finish(onFinished);
  });
}

void SlideFader::FadeOut(std::function<void()> onFinished) {
  engine::Transform& transform = GetGameObject().GetTransform();
  const engine::Vector3 rest = transform.Position();
  MoveAxis(transform, axis_, static_cast<float>(delta_), duration_)
      .SetRelative()
      .OnComplete([transform = engine::MakeWeak(&transform), rest, onFinished = std::move(onFinished)] {
        if (transform) transform->SetPosition(rest);
        Finish(onFinished);
      });
}

}  // namespace Corvath::Ui
