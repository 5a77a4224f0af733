#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/objects/Object.h"
#include "engine/tweens/TweenCore.h"

namespace engine {

// A weak handle to a tween or sequence. It stays safe to use after the tween has completed or been killed
// (and freed): every call then does nothing and the queries answer false.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  bool IsActive() const { return Query(&TweenCore::IsActive); }
  bool IsPlaying() const { return Query(&TweenCore::IsPlaying); }
  bool IsComplete() const { return Query(&TweenCore::IsComplete); }
  // The length of one loop (for a speed-based tween, known once it starts).
  float Duration() const {
    auto core = Lock();
    return core ? core->Duration() : 0.0f;
  }

  void Kill(bool complete = false) const { Control([complete](TweenCore& t) { t.Kill(complete); }); }
  void Complete() const { Control([](TweenCore& t) { t.Complete(); }); }
  void Pause() const { Control([](TweenCore& t) { t.Pause(); }); }
  void Play() const { Control([](TweenCore& t) { t.Play(); }); }
  void Restart() const { Control([](TweenCore& t) { t.Restart(); }); }
  // Back to the start, paused.
  void Rewind() const { Control([](TweenCore& t) { t.Rewind(); }); }

  // The core while the tween is alive; for the library's own use (sequences, awaiting).
  std::shared_ptr<TweenCore> Lock() const { return core_.lock(); }

 protected:
  // Play control applies to top-level tweens only: a sequence drives its parts.
  template <class F>
  void Control(F&& action) const {
    if (auto core = Lock(); core && !core->IsNested()) action(*core);
  }

 private:
  bool Query(bool (TweenCore::*query)() const) const {
    auto core = Lock();
    return core && (*core.*query)();
  }

  std::weak_ptr<TweenCore> core_;
};

// The fluent settings shared by tweens and sequences; each returns the handle for chaining.
template <class Self>
class BasicTween : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self SetEase(Ease ease) { return With([ease](TweenCore& t) { t.Settings().ease = ease; t.Settings().curve.reset(); }); }
  Self SetEase(AnimationCurve curve) {
    return With([&](TweenCore& t) { t.Settings().curve = std::make_shared<const AnimationCurve>(std::move(curve)); });
  }
  Self SetDelay(float seconds) { return With([seconds](TweenCore& t) { t.Settings().delay = seconds; }); }
  // `loops` -1: without end.
  Self SetLoops(int loops, LoopType type = LoopType::Restart) {
    return With([loops, type](TweenCore& t) { t.Settings().loops = loops == 0 ? 1 : loops; t.Settings().loopType = type; });
  }
  // Unscaled tweens run on real time and go on while the time scale is 0.
  Self SetUpdate(bool unscaled) { return With([unscaled](TweenCore& t) { t.Settings().unscaled = unscaled; }); }
  Self SetId(TweenId id) { return With([&](TweenCore& t) { t.Settings().id = std::move(id); }); }
  // The tween dies, silently, with its target, and KillByTarget finds it.
  Self SetTarget(const Object& target) { return SetTarget(&target, target.Token()); }
  Self SetTarget(const void* key, LifetimeToken token) {
    return With([&](TweenCore& t) { t.Settings().target = {key, std::move(token)}; });
  }
  // The duration given is then units per second.
  Self SetSpeedBased(bool speedBased = true) {
    return With([speedBased](TweenCore& t) { t.Settings().speedBased = speedBased; });
  }
  Self SetAutoKill(bool autoKill) { return With([autoKill](TweenCore& t) { t.Settings().autoKill = autoKill; }); }
  Self SetRelative(bool relative = true) { return With([relative](TweenCore& t) { t.SetRelative(relative); }); }
  // Runs from the given end value (or, relative, current + end) back to the current value; applied at once.
  Self From(bool relative = false) { return With([relative](TweenCore& t) { t.MakeFrom(relative); }); }

  // Each callback slot holds one function: setting it again replaces the earlier one.
  Self OnStart(std::function<void()> f) { return Callback(&TweenCallbacks::onStart, std::move(f)); }
  Self OnUpdate(std::function<void()> f) { return Callback(&TweenCallbacks::onUpdate, std::move(f)); }
  Self OnStepComplete(std::function<void()> f) { return Callback(&TweenCallbacks::onStepComplete, std::move(f)); }
  Self OnComplete(std::function<void()> f) { return Callback(&TweenCallbacks::onComplete, std::move(f)); }
  Self OnKill(std::function<void()> f) { return Callback(&TweenCallbacks::onKill, std::move(f)); }

 private:
  template <class F>
  Self With(F&& change) {
    if (auto core = Lock()) change(*core);
    return static_cast<Self&>(*this);
  }
  Self Callback(std::function<void()> TweenCallbacks::*slot, std::function<void()> f) {
    return With([&](TweenCore& t) { t.Callbacks().*slot = std::move(f); });
  }
};

class Tween final : public BasicTween<Tween> {
 public:
  using BasicTween<Tween>::BasicTween;
};

}  // namespace engine
