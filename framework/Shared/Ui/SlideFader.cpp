/*
 * Slides an object along one local axis by the delta that Awake has given its sign. FadeIn jumps
 * to the offset position and moves back to rest; FadeOut moves away and then returns the object to
 * where it stood. Both stop a running slide first and hand Track the new tween with a callback
 * that restores the rest position.
 */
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
  // With delta 400 and invert off this gives -400: FadeIn starts 400 below rest, and FadeOut ends
  // there.
  if (!invert_) delta_ = -delta_;
}

void SlideFader::FadeIn(std::function<void()> onFinished) {
  // The stop must come before the position is read, or a point halfway along a broken-off slide
  // would become the new rest.
  StopRunning();
  engine::Transform& transform = GetGameObject().GetTransform();
  const engine::Vector3 rest = transform.LocalPosition();
  transform.SetLocalPosition(WithAxis(rest, axis_, AxisOf(rest, axis_) + static_cast<float>(delta_)));
  engine::Tween slide = MoveAxis(transform, axis_, AxisOf(rest, axis_), duration_).OnComplete(
      [onFinished = std::move(onFinished)] { Finish(onFinished); });
  Track({slide}, [transform = engine::MakeWeak(&transform), rest] {
    if (transform) transform->SetLocalPosition(rest);
  });
}

void SlideFader::FadeOut(std::function<void()> onFinished) {
  StopRunning();
  engine::Transform& transform = GetGameObject().GetTransform();
  const engine::Vector3 rest = transform.Position();
  auto putBack = [transform = engine::MakeWeak(&transform), rest] {
    if (transform) transform->SetPosition(rest);
  };
  // SetRelative makes the end value an offset from the current position, not a coordinate.
  engine::Tween slide = MoveAxis(transform, axis_, static_cast<float>(delta_), duration_)
                            .SetRelative()
                            .OnComplete([putBack, onFinished = std::move(onFinished)] {
                              // Put back before onFinished runs, so the callback finds the object
                              // at its rest position.
                              putBack();
                              Finish(onFinished);
                            });
  Track({slide}, putBack);
}

}  // namespace Corvath::Ui
