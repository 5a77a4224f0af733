#pragma once

#include "engine/math/Vector.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"

namespace engine {

// Tweens of a transform. Each has the transform as its target: it dies with it, and KillByTarget(transform)
// stops it.
class TransformTweens {
 public:
  static Tween Move(Transform& transform, Vector3 end, float duration);
  static Tween LocalMove(Transform& transform, Vector3 end, float duration);
  // One axis of the local position; the other two stay free for others to change meanwhile.
  static Tween LocalMoveX(Transform& transform, float end, float duration) { return LocalMoveAxis(transform, 0, end, duration); }
  static Tween LocalMoveY(Transform& transform, float end, float duration) { return LocalMoveAxis(transform, 1, end, duration); }
  static Tween LocalMoveZ(Transform& transform, float end, float duration) { return LocalMoveAxis(transform, 2, end, duration); }
  static Tween Scale(Transform& transform, Vector3 end, float duration);
  static Tween Scale(Transform& transform, float end, float duration) { return Scale(transform, Vector3{end, end, end}, duration); }
  // World and local rotation by Euler angles in degrees.
  static Tween Rotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& transform, Vector3 endDegrees, float duration,
                           RotateMode mode = RotateMode::Fast);
  static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Punches the local Euler angles.
  static Tween PunchRotation(Transform& transform, Vector3 punchDegrees, float duration, int vibrato = 10,
                             float elasticity = 1);

 private:
  static Tween LocalMoveAxis(Transform& transform, int axis, float end, float duration);
};

}  // namespace engine
