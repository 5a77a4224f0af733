/*
 * Adds logging and the roulette's own ending to the shared event timer. Each override calls the
 * base version first, then does its extra work.
 */
#include "game/Shared/Roulette/RouletteTimer.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/Shared/Roulette/RouletteSignals.h"

namespace Game {
namespace {

// "H:MM:SS.mmm" of a count in seconds.
std::string RouletteTimeLeftText(float seconds) {
  // Works in whole milliseconds, dropping any finer fraction: 3723.5 seconds become 3723500, which
  // prints as 1:02:03.500. Hours are not wrapped at 24.
  const auto millis = static_cast<long long>(seconds * 1000);
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%03lld", millis / 3'600'000, millis / 60'000 % 60,
                millis / 1000 % 60, millis % 1000);
  return text;
}

}  // namespace

std::int32_t RouletteTimer::MaxSeconds() const {
  return ConvertHoursToSeconds(static_cast<float>(configs_->MainConfigs.Timer));
}

void RouletteTimer::StartTimerInner(float seconds) {
  InGameEventTimer::StartTimerInner(seconds);
  engine::Log::Info("[Roulette] Roulette timer started, time left = " + RouletteTimeLeftText(seconds) + ".");
}

void RouletteTimer::StopTimerInner() {
  InGameEventTimer::StopTimerInner();
  engine::Log::Info("[Roulette] Roulette timer ended.");
}

void RouletteTimer::CallTimerEndedCallback() {
  InGameEventTimer::CallTimerEndedCallback();
  engine::Log::Info("[Roulette] Roulette timer ended - callback.");
  // Fired last, so the base class has finished its own ending before subscribers evaluate the day
  // again.
  signalBus_->Fire<ResetRoulette>();
}

}  // namespace Game
