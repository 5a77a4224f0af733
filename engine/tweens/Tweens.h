#pragma once

#include <functional>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/objects/Object.h"
#include "engine/tweens/PunchTweener.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/tweens/TweenManager.h"
#include "engine/tweens/Tweener.h"

namespace engine {

enum class RotateMode {
  Fast,           // the short way round, each axis by at most 180 degrees
  FastBeyond360,  // exactly the angles given: 0 -> 720 turns twice
};

// Making and controlling tweens in the current world. New tweens play at once and first move on the next
// frame; by-id and by-target calls reach top-level tweens only (a sequence drives what it holds).
class Tweens {
 public:
  // Tweens a value of type T (float, int, Vector2, Vector3, Color) from its current value to `end`.
  template <class T>
  static Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Start(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration));
  }
  // The same, filed under `target`: the tween dies with it and KillByTarget(target) finds it.
  template <class T>
  static Tween To(const Object& target, std::function<T()> getter, std::function<void(T)> setter, T end,
                  float duration) {
    return To<T>(std::move(getter), std::move(setter), end, duration).SetTarget(target);
  }
  // A rotation, as Euler angles in degrees, read and written as a quaternion.
  static Tween ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                          Vector3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
  // A punch of a vector value: out by `punch` and back, `vibrato` swings per second, see PunchTweener.
  static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                     float duration, int vibrato = 10, float elasticity = 1);

  // A value that belongs to nobody: each step hands the current value to `onValue`.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
  static Tween Value(int from, int to, float duration, std::function<void(int)> onValue);

  static Sequence NewSequence();
  // Calls `action` after `seconds` of scaled time (or of real time when `unscaled`).
  static Tween DelayedCall(float seconds, std::function<void()> action, bool unscaled = false);

  static int KillById(const TweenId& id, bool complete = false);
  static int KillByTarget(const Object& target, bool complete = false) { return KillByTarget(Key(target), complete); }
  static int KillByTarget(const void* target, bool complete = false);
  static int CompleteById(const TweenId& id);
  static int CompleteByTarget(const Object& target) { return CompleteByTarget(Key(target)); }
  static int CompleteByTarget(const void* target);
  static int RestartById(const TweenId& id);
  static int KillAll(bool complete = false);
  // Live top-level tweens in the current world.
  static std::size_t ActiveCount();

  // The key under which SetTarget(object) files a tween.
  static const void* Key(const Object& target) { return &target; }
  // The current world's manager, made when there is none.
  static TweenManager& Manager();

 private:
  static Tween Start(std::shared_ptr<TweenCore> tween);
};

}  // namespace engine
