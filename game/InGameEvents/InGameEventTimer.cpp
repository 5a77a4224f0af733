/*
 * Each start hands the routine provider a coroutine that sleeps in unscaled time and then calls
 * the ended callback; the time left comes separately from the stored duration and start time.
 */
#include "game/InGameEvents/InGameEventTimer.h"

#include "engine/loop/Time.h"

namespace Game {

namespace {
constexpr float kMinutesInHour = 60;
constexpr float kSecondsInMinute = 60;
}  // namespace

std::int32_t InGameEventTimer::SecondsLeft() const {
  return static_cast<std::int32_t>(duration_ - (engine::Time::RealtimeSinceStartup() - startTime_));
}

std::int32_t InGameEventTimer::ConvertHoursToSeconds(float hours) {
  // 1.5 hours gives 1.5 * 60 * 60 = 5400; a fraction of a second is cut off.
  return static_cast<std::int32_t>(hours * kMinutesInHour * kSecondsInMinute);
}

void InGameEventTimer::StartTimerInner(float seconds) {
  duration_ = seconds;
  startTime_ = engine::Time::RealtimeSinceStartup();
  routine_ = routines_->StartRoutine(WaitForEnd(seconds));
}

void InGameEventTimer::StopTimerInner() {
  if (routine_.IsValid()) routines_->StopRoutine(routine_);
  routine_ = {};
}

engine::Routine InGameEventTimer::WaitForEnd(float seconds) {
  co_yield engine::WaitForSecondsRealtime{seconds};
  CallTimerEndedCallback();
}

}  // namespace Game
