/*
 * Builds tweens that read and write a transform through a pair of lambdas, which hold it by
 * reference and so must not run once it is gone. Position and scale go through Tweens::To, which
 * takes the transform as its target. Rotations and punches come from factories that take no
 * target, so SetTarget is chained on to tie the tween to the transform's lifetime.
 */
#include "engine/tweens/TransformTweens.h"

namespace engine {
namespace {

// Returns a reference into `v`, so one helper serves both reading and writing. An index other than
// 0 or 1 means z.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

}  // namespace

Tween TransformTweens::Move(Transform& transform, Vector3 end, float duration) {
  return Tweens::To<Vector3>(
      transform, [&transform] { return transform.Position(); }, [&transform](Vector3 p) { transform.SetPosition(p); },
      end, duration);
}

Tween TransformTweens::LocalMove(Transform& transform, Vector3 end, float duration) {
  return Tweens::To<Vector3>(
      transform, [&transform] { return transform.LocalPosition(); },
      [&transform](Vector3 p) { transform.SetLocalPosition(p); }, end, duration);
}

Tween TransformTweens::LocalMoveAxis(Transform& transform, int axis, float end, float duration) {
  return Tweens::To<float>(
      transform,
      [&transform, axis] {
        Vector3 p = transform.LocalPosition();
        return Axis(p, axis);
      },
      [&transform, axis](float value) {
        // Read afresh on each write instead of being captured once: if y goes from 1 to 2 while x
        // is tweened, the 2 is written back.
        Vector3 p = transform.LocalPosition();
        Axis(p, axis) = value;
        transform.SetLocalPosition(p);
      },
      end, duration);
}

Tween TransformTweens::Scale(Transform& transform, Vector3 end, float duration) {
  return Tweens::To<Vector3>(
      transform, [&transform] { return transform.LocalScale(); },
      [&transform](Vector3 s) { transform.SetLocalScale(s); }, end, duration);
}

Tween TransformTweens::Rotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode) {
  // Without SetTarget the lambdas could be called after the transform is destroyed, and
  // KillByTarget would not find this tween.
  return Tweens::ToRotation([&transform] { return transform.Rotation(); },
                            [&transform](Quaternion q) { transform.SetRotation(q); }, endDegrees, duration, mode)
      .SetTarget(transform);
}

Tween TransformTweens::LocalRotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode) {
  return Tweens::ToRotation([&transform] { return transform.LocalRotation(); },
                            [&transform](Quaternion q) { transform.SetLocalRotation(q); }, endDegrees, duration,
                            mode)
      .SetTarget(transform);
}

Tween TransformTweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Tweens::Punch([&transform] { return transform.LocalScale(); },
                       [&transform](Vector3 s) { transform.SetLocalScale(s); }, punch, duration, vibrato, elasticity)
      .SetTarget(transform);
}

Tween TransformTweens::PunchRotation(Transform& transform, Vector3 punchDegrees, float duration, int vibrato,
                                     float elasticity) {
  // The punch is worked out on the three angles as a plain vector, not on a quaternion.
  return Tweens::Punch([&transform] { return transform.LocalEulerAngles(); },
                       [&transform](Vector3 e) { transform.SetLocalEulerAngles(e); }, punchDegrees, duration,
                       vibrato, elasticity)
      .SetTarget(transform);
}

}  // namespace engine
