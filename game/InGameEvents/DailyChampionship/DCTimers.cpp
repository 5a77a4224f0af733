/*
 * Extends the base timer's start and run-out steps, firing each signal only after the base step
 * has returned.
 */
#include "game/InGameEvents/DailyChampionship/DCTimers.h"

namespace Game {

void InGameEventLeaderboardCooldownTimer::StartTimerInner(float seconds) {
  InGameEventTimer::StartTimerInner(seconds);
  signalBus_->Fire<DCLeaderboardCooldownStart>();
}

void InGameEventLeaderboardCooldownTimer::CallTimerEndedCallback() {
  InGameEventTimer::CallTimerEndedCallback();
  signalBus_->Fire<DCLeaderboardCooldownEnd>();
}

}  // namespace Game
