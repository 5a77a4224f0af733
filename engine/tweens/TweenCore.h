#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TweenId.h"

namespace engine {

enum class LoopType {
  Restart,      // every loop runs from the start again
  Yoyo,         // every other loop runs backwards
  Incremental,  // every loop continues from where the last one ended
};

// The object a tween animates: the key finds its tweens (KillByTarget); the token says whether it lives.
struct TweenTarget {
  const void* key = nullptr;
  LifetimeToken token;
};

struct TweenSettings {
  float delay = 0;
  int loops = 1;  // -1: without end
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set
  bool unscaled = false;
  bool speedBased = false;  // the duration is units per second, resolved when the tween starts
  bool autoKill = true;     // a completed tween is killed (and freed) unless this is off
  TweenId id;
  TweenTarget target;
};

struct TweenCallbacks {
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;
};

class SequenceCore;

// The timeline shared by every tween and sequence: delay, loops, easing, callbacks and the play state.
// The manager owns top-level tweens and a sequence owns the tweens nested in it; handles (Tween, Sequence)
// point here weakly. A tween whose target has died is killed without calling anything back.
class TweenCore {
 public:
  explicit TweenCore(float duration) : duration_(duration) {}
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  TweenSettings& Settings() { return settings_; }
  const TweenSettings& Settings() const { return settings_; }
  TweenCallbacks& Callbacks() { return callbacks_; }

  // Tweens of a value: the end is added to the start value; or the tween runs from the given end value
  // back to the current one (applied at once). Sequences ignore both.
  virtual void SetRelative(bool /*relative*/) {}
  virtual void MakeFrom(bool /*relative*/) {}

  // Top-level tweens: moves the timeline on by `seconds`.
  void Advance(double seconds) { GoTo(elapsed_ + seconds, true); }
  // Moves to `time` seconds from the start (delay included), calling back when `fireCallbacks`.
  void GoTo(double time, bool fireCallbacks);
  // To the end, with every callback on the way. Ignored for endless loops.
  void Complete();
  void Kill(bool complete = false);
  void KillSilently();
  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }
  void Restart();
  void Rewind();

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return playing_ && !killed_ && !completed_; }
  bool IsComplete() const { return completed_; }
  bool IsStarted() const { return started_; }
  bool IsNested() const { return parent_ != nullptr; }
  bool TargetDied() const { return settings_.target.token.IsBound() && !settings_.target.token.IsAlive(); }

  float Duration() const { return duration_; }
  // Delay plus every loop; endless loops count as infinite.
  double FullDuration() const;

  // Called once when the tween ends: true when it completed, false when it was killed first (or its target
  // or its world went). Right away if it has already ended. For awaiting; not a user callback slot.
  void WhenEnded(std::function<void(bool completed)> listener);

  // Sequences call this when the tween joins them: speed is turned into a duration now, and endless
  // loops become one, since a sequence needs to know how long its parts are.
  void NestIn(SequenceCore& parent);
  const SequenceCore* Parent() const { return parent_; }

 protected:
  // The first time the tween leaves its delay: read start values.
  virtual void Startup() {}
  // How far a speed-based tween goes, from the value it would start from now.
  virtual float SpeedBasedDistance() const { return 0; }
  // Puts the tween at `loopTime` seconds into loop `loopIndex`.
  virtual void ApplyLoop(int loopIndex, double loopTime, bool fireCallbacks) = 0;
  virtual double LoopDuration() const { return duration_; }

  // The eased progress in loop `loopIndex` at `loopTime` (yoyo loops run backwards every other time).
  float Progress(int loopIndex, double loopTime) const;
  void Invoke(std::function<void()>& callback);
  static void Run(const std::function<void()>& callback);

  float duration_;

 private:
  void Begin(bool fireCallbacks);
  void ResolveSpeed();
  void Forward(double time, bool fireCallbacks);
  void Backward(double time);
  void FinishInstantly(bool fireCallbacks);
  void Finish(bool fireCallbacks);
  void NotifyEnded(bool completed);

  TweenSettings settings_;
  TweenCallbacks callbacks_;
  std::vector<std::function<void(bool)>> endListeners_;
  SequenceCore* parent_ = nullptr;
  double elapsed_ = 0;  // from the start, delay included
  int completedLoops_ = 0;
  bool playing_ = true;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool ended_ = false;
};

}  // namespace engine
