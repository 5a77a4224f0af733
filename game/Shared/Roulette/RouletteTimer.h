#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/InGameEvents/InGameEventTimer.h"
#include "game/Shared/Roulette/RouletteConfigs.h"

namespace Game {

// The count-down to the end of the roulette day; when it runs out it fires ResetRoulette, which only
// re-evaluates the day.
class RouletteTimer final : public InGameEventTimer {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Utils::IRoutineProvider>,
                                     std::shared_ptr<engine::SignalBus>, std::shared_ptr<RouletteConfigs>>;
  RouletteTimer(std::shared_ptr<Corvath::Utils::IRoutineProvider> routines,
                std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<RouletteConfigs> configs)
      : InGameEventTimer(std::move(routines)), signalBus_(std::move(signalBus)), configs_(std::move(configs)) {}

  // The staleness limit of a stored day start: `Timer` hours.
  std::int32_t MaxSeconds() const;

 protected:
  void StartTimerInner(float seconds) override;
  void StopTimerInner() override;
  void CallTimerEndedCallback() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<RouletteConfigs> configs_;
};

}  // namespace Game
