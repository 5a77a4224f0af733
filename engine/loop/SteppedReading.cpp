/*
 * Makes an outside reading follow a fixed-step clock by keeping the offset between the two.
 */
#include "engine/loop/SteppedReading.h"

#include "engine/loop/Engine.h"

namespace engine {

double SteppedReading::Seconds(double now) {
  const Engine* engine = Engine::CurrentOrNull();
  const auto* fixed = engine != nullptr ? dynamic_cast<const FixedStepClock*>(&engine->Clock()) : nullptr;
  if (fixed == nullptr) return now;
  std::lock_guard lock(mutex_);
  const double stepped = fixed->RealtimeSeconds();
  // A first reading of 2000 at clock time 0 stores offset 2000; half a second of steps later the
  // answer is 2000.5.
  if (anchoredTo_ != fixed) {
    anchoredTo_ = fixed;
    offset_ = now - stepped;
  }
  return offset_ + stepped;
}

}  // namespace engine
