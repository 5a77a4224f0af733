/*
 * Moves a tween along its timeline and decides which loops to apply and which callbacks to fire.
 * Advance, Complete, Restart and Rewind all go through GoTo, which starts the tween once its delay
 * has passed and then hands over to Forward or Backward. Those turn time into a loop index and a
 * time within the loop for ApplyLoop. User callbacks may kill or restart the tween while it is
 * moving, so the state is checked again after several of them.
 */
#include "engine/tweens/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// A delay of 0.5 and three loops of 2 s give 6.5.
double TweenCore::FullDuration() const {
  if (settings_.loops < 0) return std::numeric_limits<double>::infinity();
  return settings_.delay + LoopDuration() * std::max(1, settings_.loops);
}

void TweenCore::NestIn(SequenceCore& parent) {
  parent_ = &parent;
  ResolveSpeed();
  if (settings_.loops < 0) settings_.loops = 1;
}

// Clearing the flag makes this a one-time step; a second pass would take the resolved seconds for
// a speed. A distance of 10 at 5 units per second becomes 2 s.
void TweenCore::ResolveSpeed() {
  if (!settings_.speedBased) return;
  settings_.speedBased = false;
  duration_ = duration_ > 0 ? SpeedBasedDistance() / duration_ : 0.0f;
}

void TweenCore::Begin(bool fireCallbacks) {
  started_ = true;
  ResolveSpeed();
  Startup();
  if (fireCallbacks) Invoke(callbacks_.onStart);
}

void TweenCore::GoTo(double time, bool fireCallbacks) {
  if (killed_) return;
  if (TargetDied()) {
    KillSilently();
    return;
  }
  if (!started_) {
    if (time < settings_.delay) {
      elapsed_ = std::max(0.0, time);
      return;
    }
    Begin(fireCallbacks);
    // onStart may have killed the tween.
    if (killed_) return;
  }
  time = std::clamp(time, 0.0, FullDuration());
  // Compared without the delay, so movement within the delay counts as standing at 0 and goes to
  // Forward.
  const double from = std::max(0.0, elapsed_ - settings_.delay);
  const double to = std::max(0.0, time - settings_.delay);
  elapsed_ = time;
  if (to >= from) {
    Forward(to, fireCallbacks);
  } else {
    Backward(to);
  }
  if (completed_ && parent_ == nullptr && settings_.autoKill) Kill();
}

void TweenCore::Forward(double time, bool fireCallbacks) {
  if (completed_) return;
  const double length = LoopDuration();
  if (length <= 0) {
    FinishInstantly(fireCallbacks);
    return;
  }
  const int loops = settings_.loops;
  // With loops of 2 s, a time of 5 gives two whole loops, and the remaining 1 s is applied to loop
  // index 2.
  const auto whole = static_cast<long long>(std::floor(time / length));
  const int reached = loops < 0 ? static_cast<int>(std::min<long long>(whole, std::numeric_limits<int>::max()))
                                : static_cast<int>(std::min<long long>(whole, loops));
  // A long step visits each loop it passes, so every one is applied at its end and gets its own
  // onStepComplete.
  while (completedLoops_ < reached) {
    ApplyLoop(completedLoops_, length, fireCallbacks);
    ++completedLoops_;
    if (loops >= 0 && completedLoops_ >= loops) {
      Finish(fireCallbacks);
      return;
    }
    if (fireCallbacks) Invoke(callbacks_.onStepComplete);
    if (killed_ || completed_) return;
  }
  ApplyLoop(completedLoops_, time - completedLoops_ * length, fireCallbacks);
  if (fireCallbacks) Invoke(callbacks_.onUpdate);
}

void TweenCore::FinishInstantly(bool fireCallbacks) {
  // An endless tween of no length advances one loop per call, since it has no end to jump to.
  if (settings_.loops < 0) {
    ApplyLoop(completedLoops_++, 0, fireCallbacks);
    if (fireCallbacks) Invoke(callbacks_.onUpdate);
    if (fireCallbacks) Invoke(callbacks_.onStepComplete);
    return;
  }
  completedLoops_ = std::max(1, settings_.loops);
  ApplyLoop(completedLoops_ - 1, 0, fireCallbacks);
  Finish(fireCallbacks);
}

void TweenCore::Finish(bool fireCallbacks) {
  completed_ = true;
  if (fireCallbacks) {
    Invoke(callbacks_.onUpdate);
    Invoke(callbacks_.onStepComplete);
    Invoke(callbacks_.onComplete);
  }
  // A callback above may have restarted the tween; Backward then cleared `completed_`, and the end
  // is not announced.
  if (completed_) NotifyEnded(true);
}

void TweenCore::WhenEnded(std::function<void(bool completed)> listener) {
  if (ended_) {
    listener(completed_);
    return;
  }
  endListeners_.push_back(std::move(listener));
}

void TweenCore::NotifyEnded(bool completed) {
  if (ended_) return;
  ended_ = true;
  // The list is emptied before the calls, so a listener runs once even if the tween is restarted
  // and ends again.
  for (auto& listener : std::exchange(endListeners_, {})) listener(completed);
}

void TweenCore::Backward(double time) {
  completed_ = false;
  ended_ = false;  // restarted: it can end again
  const double length = LoopDuration();
  const int lastLoop = settings_.loops < 0 ? std::numeric_limits<int>::max() : std::max(1, settings_.loops) - 1;
  // For loops of 2 s, going back to 3 s lands in loop 1 at 1 s. Callbacks stay silent on the way
  // back.
  completedLoops_ = length > 0 ? static_cast<int>(std::min<double>(std::floor(time / length), lastLoop)) : 0;
  ApplyLoop(completedLoops_, time - completedLoops_ * length, false);
}

float TweenCore::Progress(int loopIndex, double loopTime) const {
  const double length = LoopDuration();
  double linear = length > 0 ? std::clamp(loopTime / length, 0.0, 1.0) : 1.0;
  // Mirrored before easing, so the curve itself is retraced: a quarter into an odd loop evaluates
  // at 0.75.
  if (settings_.loopType == LoopType::Yoyo && loopIndex % 2 == 1) linear = 1 - linear;
  const auto t = static_cast<float>(linear);
  return settings_.curve ? settings_.curve->EvaluateNormalized(t) : Evaluate(settings_.ease, t);
}

void TweenCore::Complete() {
  if (killed_ || settings_.loops < 0) return;
  GoTo(FullDuration(), true);
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (TargetDied()) {
    KillSilently();
    return;
  }
  if (complete) {
    Complete();
    // With autoKill on, completing has already killed the tween and run onKill.
    if (killed_) return;
  }
  KillSilently();
  auto onKill = std::move(callbacks_.onKill);
  callbacks_.onKill = nullptr;
  // Run is used because Invoke refuses a killed tween.
  Run(onKill);
}

void TweenCore::KillSilently() {
  killed_ = true;
  playing_ = false;
  NotifyEnded(false);
}

// `started_` stays set, so a tween that had begun keeps its original start values and does not
// call onStart again.
void TweenCore::Restart() {
  if (killed_) return;
  GoTo(0, false);
  elapsed_ = 0;
  playing_ = true;
}

void TweenCore::Rewind() {
  if (killed_) return;
  GoTo(0, false);
  elapsed_ = 0;
  playing_ = false;
}

void TweenCore::Invoke(std::function<void()>& callback) {
  if (!callback || killed_) return;
  // Moved out while it runs, so that a callback may replace itself or kill its tween.
  auto running = std::move(callback);
  callback = nullptr;
  Run(running);
  // Still empty means the callback did not replace itself, so it goes back into its slot.
  if (!callback) callback = std::move(running);
}

void TweenCore::Run(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace engine

