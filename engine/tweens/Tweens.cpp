/*
 * Builds tweens and hands them to the manager of the current world. Making a tween goes through
 * Manager, which creates the world's runner on first use; control calls go through
 * OnExistingManager, which creates nothing and answers 0 when there is no world or runner. The
 * manager's list holds a shared reference to each tween, so callers may ignore the handle they
 * get.
 */
#include "engine/tweens/Tweens.h"

#include <utility>

#include "engine/objects/World.h"
#include "engine/tweens/TweenRunner.h"

namespace engine {
namespace {

// Holds the value of a tween that writes to no object.
template <class T>
Tween StartValue(T from, T to, float duration, std::function<void(T)> onValue) {
  // Shared by the getter and the setter below, so that both see one value. It is freed with the
  // last of the two closures.
  auto current = std::make_shared<T>(from);
  return Tweens::To<T>([current] { return *current; },
                       [current, onValue = std::move(onValue)](T value) {
                         *current = value;
                         // An empty callback is allowed: the tween still runs its time.
                         if (onValue) onValue(value);
                       },
                       to, duration);
}

// Control calls reach an existing manager only: with no tweens made yet there is nothing to control.
template <class F>
auto OnExistingManager(F&& action) -> decltype(action(std::declval<TweenManager&>())) {
  World* world = World::CurrentOrNull();
  TweenRunner* runner = world != nullptr ? TweenRunner::Find(*world) : nullptr;
  // The 0 takes the action's return type, an int for most calls and a size_t for ActiveCount.
  return runner != nullptr ? action(runner->Manager()) : 0;
}

}  // namespace

TweenManager& Tweens::Manager() { return TweenRunner::For(World::Current()).Manager(); }

Tween Tweens::Start(std::shared_ptr<TweenCore> tween) {
  // Made before the move below, which leaves `tween` empty.
  Tween handle(tween);
  Manager().Add(std::move(tween));
  return handle;
}

Tween Tweens::ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                         Vector3 endDegrees, float duration, RotateMode mode) {
  // The tween works on Euler angles, not on quaternions: the getter converts when the start is
  // read, and each step builds a new quaternion from the angles reached.
  auto tween = std::make_shared<Tweener<Vector3>>([getter = std::move(getter)] { return getter().EulerAngles(); },
                                                  [setter = std::move(setter)](Vector3 degrees) {
                                                    setter(Quaternion::Euler(degrees));
                                                  },
                                                  endDegrees, duration);
  // Must be set before the tween starts, when the end is worked out. In Fast mode a start of 350
  // and an end of 10 differ by -340, which wraps to +20, so the tween runs from 350 to 370.
  // Otherwise it would turn back by 340.
  tween->SetShortestAngles(mode == RotateMode::Fast);
  return Start(std::move(tween));
}

Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                    float duration, int vibrato, float elasticity) {
  return Start(std::make_shared<PunchTweener>(std::move(getter), std::move(setter), punch, duration, vibrato,
                                              elasticity));
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  return StartValue(from, to, duration, std::move(onValue));
}

Tween Tweens::Value(int from, int to, float duration, std::function<void(int)> onValue) {
  return StartValue(from, to, duration, std::move(onValue));
}

// Registered while still empty; what is appended later goes to the same core that the manager
// holds.
Sequence Tweens::NewSequence() {
  auto sequence = std::make_shared<SequenceCore>();
  Manager().Add(sequence);
  return Sequence(sequence);
}

// The call is a callback placed after an interval in a sequence of its own. It therefore counts as
// one live tween until it fires, and KillAll or a kill through the returned handle cancels it.
Tween Tweens::DelayedCall(float seconds, std::function<void()> action, bool unscaled) {
  return NewSequence().AppendInterval(seconds).AppendCallback(std::move(action)).SetUpdate(unscaled);
}

int Tweens::KillById(const TweenId& id, bool complete) {
  return OnExistingManager([&](TweenManager& manager) { return manager.KillById(id, complete); });
}

int Tweens::KillByTarget(const void* target, bool complete) {
  return OnExistingManager([&](TweenManager& manager) { return manager.KillByTarget(target, complete); });
}

int Tweens::CompleteById(const TweenId& id) {
  return OnExistingManager([&](TweenManager& manager) { return manager.CompleteById(id); });
}

int Tweens::CompleteByTarget(const void* target) {
  return OnExistingManager([&](TweenManager& manager) { return manager.CompleteByTarget(target); });
}

int Tweens::RestartById(const TweenId& id) {
  return OnExistingManager([&](TweenManager& manager) { return manager.RestartById(id); });
}

int Tweens::KillAll(bool complete) {
  return OnExistingManager([&](TweenManager& manager) { return manager.KillAll(complete); });
}

std::size_t Tweens::ActiveCount() {
  return OnExistingManager([&](TweenManager& manager) { return manager.ActiveCount(); });
}

}  // namespace engine
