#pragma once

#include <functional>
#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/InGameEvents/InGameEventTimer.h"

namespace Game {

// The day of the daily event: tells when it starts and stops, and when it ran out (after `onRanOut`, which
// the loader sets to forget its prepared event).
class DailyEventTimer final : public InGameEventTimer {
 public:
  static constexpr std::int32_t MaxSeconds = 86'400;

  using Inject = engine::Constructor<std::shared_ptr<Corvath::Utils::IRoutineProvider>, std::shared_ptr<engine::SignalBus>>;
  DailyEventTimer(std::shared_ptr<Corvath::Utils::IRoutineProvider> routines, std::shared_ptr<engine::SignalBus> signalBus)
      : InGameEventTimer(std::move(routines)), signalBus_(std::move(signalBus)) {}

  void OnRanOut(std::function<void()> handler) { onRanOut_ = std::move(handler); }
  // The seconds since the event's start by the count: the day less the time left.
  std::int32_t SecondsFromStart() const { return MaxSeconds - SecondsLeft(); }

 protected:
  void StartTimerInner(float seconds) override;
  void StopTimerInner() override;
  void CallTimerEndedCallback() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::function<void()> onRanOut_;
};

}  // namespace Game
