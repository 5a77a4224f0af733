/*
 * Adds up unscaled frame time; at the limit it raises the event first, then returns to 0 and
 * pauses.
 */
#include "game/Shared/Statistics/TimeCounter.h"

#include "engine/loop/Time.h"

namespace Game {

void TimeCounter::Init(int maxTime) {
  time_ = 0;
  isPaused_ = false;
  maxTime_ = static_cast<float>(maxTime);
}

void TimeCounter::Tick() {
  time_ += isPaused_ ? 0.0f : engine::Time::UnscaledDeltaTime();
  if (maxTime_ > time_) return;
  onTimeReached_.Invoke();
  time_ = 0;
  isPaused_ = true;
}

}  // namespace Game
