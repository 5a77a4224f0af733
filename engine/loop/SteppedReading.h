#pragma once

#include <mutex>

#include "engine/core/Clock.h"

namespace engine {

// An outside clock's reading (the calendar, the time since boot) as a run on a fixed-step clock sees it:
// from its value when first read, it moves with the current engine's clock, so that what the game measures
// on it (ad cooldowns, time away) counts frames like every other clock. Under any other clock, or with no
// engine, the reading passes through. Keep one per user of the outside clock; safe from any thread.
class SteppedReading {
 public:
  // `now`: the outside clock's reading, in seconds.
  double Seconds(double now);

 private:
  std::mutex mutex_;
  const FixedStepClock* anchoredTo_ = nullptr;
  double offset_ = 0;
};

}  // namespace engine
