#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/InGameEventTimer.h"

namespace Game {

// An event timer that fires Started after it starts and Ended when it stops (running or not) or runs out.
template <class Started, class Ended>
class DCSignallingTimer : public InGameEventTimer {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Utils::IRoutineProvider>, std::shared_ptr<engine::SignalBus>>;
  DCSignallingTimer(std::shared_ptr<Corvath::Utils::IRoutineProvider> routines, std::shared_ptr<engine::SignalBus> signalBus)
      : InGameEventTimer(std::move(routines)), signalBus_(std::move(signalBus)) {}

 protected:
  void StartTimerInner(float seconds) override {
    InGameEventTimer::StartTimerInner(seconds);
    signalBus_->Fire<Started>();
  }
  void StopTimerInner() override {
    InGameEventTimer::StopTimerInner();
    signalBus_->Fire<Ended>();
  }
  void CallTimerEndedCallback() override {
    InGameEventTimer::CallTimerEndedCallback();
    signalBus_->Fire<Ended>();
  }
  engine::SignalBus& Signals() const { return *signalBus_; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

// The pause before the next event.
class DCCooldownTimer final : public DCSignallingTimer<DCCooldownStarted, DCCooldownEnded> {
 public:
  using DCSignallingTimer::DCSignallingTimer;
};

// The running event's time left.
class DCEventTimer final : public DCSignallingTimer<DCEventTimerStarted, DCEventTimerEnded> {
 public:
  using DCSignallingTimer::DCSignallingTimer;
};

// The time to the bots' next re-tuning: fires DCLeaderboardCooldownStart after it starts and
// DCLeaderboardCooldownEnd when it runs out; stopping it fires nothing.
class InGameEventLeaderboardCooldownTimer final : public InGameEventTimer {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Utils::IRoutineProvider>, std::shared_ptr<engine::SignalBus>>;
  InGameEventLeaderboardCooldownTimer(std::shared_ptr<Corvath::Utils::IRoutineProvider> routines,
                                      std::shared_ptr<engine::SignalBus> signalBus)
      : InGameEventTimer(std::move(routines)), signalBus_(std::move(signalBus)) {}

 protected:
  void StartTimerInner(float seconds) override;
  void CallTimerEndedCallback() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game
