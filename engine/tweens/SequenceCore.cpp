/*
 * Plays nested tweens and callbacks along one timeline. The editing methods check CanChange first,
 * then keep the parts sorted and the duration up to date. While playing, ApplyLoop turns progress
 * into a position and moves forward or backward to it; the position kept from the last call
 * decides which callbacks have been crossed.
 */
#include "engine/tweens/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SequenceCore::SequenceCore() : TweenCore(0) { Settings().ease = Ease::Linear; }

bool SequenceCore::CanChange() const {
  if (IsStarted() || !IsActive()) {
    Log::Warning("[Tweens] A sequence cannot change once it has started or been killed");
    return false;
  }
  return true;
}

bool SequenceCore::CanNest(const std::shared_ptr<TweenCore>& tween) const {
  if (!tween || !tween->IsActive() || tween->IsNested() || tween->IsStarted()) {
    Log::Warning("[Tweens] Only a live tween that has not started and is not nested elsewhere joins a sequence");
    return false;
  }
  // Starts at this sequence and climbs through its parents, because nesting any of them here would
  // close a cycle of ownership.
  for (const TweenCore* at = this; at != nullptr; at = at->Parent()) {
    if (at == tween.get()) {
      Log::Warning("[Tweens] A sequence cannot contain itself");
      return false;
    }
  }
  return true;
}

void SequenceCore::Place(Part part) {
  const auto at = std::upper_bound(parts_.begin(), parts_.end(), part.at,
                                   [](double time, const Part& p) { return time < p.at; });
  // Read before the move below, which empties part.
  duration_ = std::max(duration_, static_cast<float>(part.at + part.length));
  parts_.insert(at, std::move(part));
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!CanChange() || !CanNest(tween)) return false;
  tween->NestIn(*this);
  at = std::max(0.0, at);
  // Only tweens set this, so a Join after a callback or an interval still lines up with the last
  // tween.
  lastStart_ = at;
  Place({at, tween->FullDuration(), tween, nullptr});
  return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!CanChange() || !callback) return false;
  Place({std::max(0.0, at), 0, nullptr, std::move(callback)});
  return true;
}

bool SequenceCore::AppendInterval(double seconds) {
  if (!CanChange()) return false;
  // A gap is no part of its own; the longer duration alone moves where the next Append lands.
  duration_ += static_cast<float>(std::max(0.0, seconds));
  return true;
}

bool SequenceCore::PrependInterval(double seconds) {
  if (!CanChange()) return false;
  seconds = std::max(0.0, seconds);
  // Shifting all parts equally keeps them sorted.
  for (Part& part : parts_) part.at += seconds;
  lastStart_ += seconds;
  duration_ += static_cast<float>(seconds);
  return true;
}

void SequenceCore::ApplyLoop(int loopIndex, double loopTime, bool fireCallbacks) {
  const double position = Progress(loopIndex, loopTime) * static_cast<double>(duration_);
  if (loopIndex != loopIndex_) {
    // A new restart or incremental loop begins from the start; a yoyo loop turns back where it is.
    if (Settings().loopType != LoopType::Yoyo) MoveBackward(0);
    loopIndex_ = loopIndex;
  }
  // Equality counts as forward, so a sequence of zero length still runs its callbacks at time 0.
  if (position >= position_) {
    MoveForward(position, fireCallbacks);
  } else {
    MoveBackward(position);
  }
}

void SequenceCore::MoveForward(double position, bool fireCallbacks) {
  const double previous = position_;
  position_ = position;
  // By index: a callback may add tweens elsewhere, but this list does not change after the start.
  for (std::size_t i = 0; i < parts_.size() && IsActive(); ++i) {
    Part& part = parts_[i];
    if (part.at > position) break;
    if (part.callback) {
      // A callback is due when it lies after the previous position and not beyond the new one:
      // moving from 0.5 to 0.75 runs one at 0.75 but not one at 0.5. One at time 0 is never after
      // the previous position, hence the flag.
      const bool due = part.at > previous || (part.at == 0 && startCallbacksDue_);
      if (due && fireCallbacks) Invoke(part.callback);
      continue;
    }
    TweenCore& tween = *part.tween;
    // A tween still gets the step that crosses its end. After that it is left alone, so it does
    // not write over a later part that drives the same value.
    if (!tween.IsActive() || (tween.IsComplete() && previous >= part.at + part.length)) continue;
    tween.GoTo(position - part.at, fireCallbacks);
  }
  if (fireCallbacks) startCallbacksDue_ = false;
}

void SequenceCore::MoveBackward(double position) {
  position_ = position;
  // Goes from last to first so that, where several parts drive one value, the earliest writes last
  // and its state remains.
  for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
    if (part->tween && part->tween->IsStarted()) part->tween->GoTo(position - part->at, false);
  }
  if (position <= 0) startCallbacksDue_ = true;
}

}  // namespace engine
