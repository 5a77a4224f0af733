/*
 * Adds bus signals to the base timer's steps, fired after the base work; stopping and running out
 * send the same ended signal, so listeners cannot tell them apart.
 */
#include "game/InGameEvents/DailyEvent/DailyEventTimer.h"

#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"

namespace Game {

void DailyEventTimer::StartTimerInner(float seconds) {
  InGameEventTimer::StartTimerInner(seconds);
  signalBus_->Fire<DailyEventTimerStarted>();
}

void DailyEventTimer::StopTimerInner() {
  InGameEventTimer::StopTimerInner();
  signalBus_->Fire<DailyEventTimerEnded>();
}

void DailyEventTimer::CallTimerEndedCallback() {
  InGameEventTimer::CallTimerEndedCallback();
  if (onRanOut_) onRanOut_();
  signalBus_->Fire<DailyEventTimerEnded>();
}

}  // namespace Game
