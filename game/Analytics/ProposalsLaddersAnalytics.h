#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/analytics/ParameterValue.h"
#include "game/Analytics/GameAnalyticsEventRouter.h"
#include "game/Analytics/SignalsAnalyticsRouter.h"

namespace Game {

// The offer ladder's life: its activation and end, each proposal collected, its completion and its window.
// Every event ends with the main router's last played level and mode.
class ProposalsLaddersAnalytics final : public SignalsAnalyticsRouter {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Analytics::IAnalytics>,
                                     std::shared_ptr<engine::SignalBus>, std::shared_ptr<GameAnalyticsEventRouter>>;
  ProposalsLaddersAnalytics(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                            std::shared_ptr<engine::SignalBus> signals,
                            std::shared_ptr<GameAnalyticsEventRouter> mainRouter);

 protected:
  void Subscribe() override;

 private:
  // Adds "level" and "mode" of the last level start and sends the event.
  void Track(const char* eventName, Corvath::Analytics::Parameters& parameters) const;

  std::shared_ptr<GameAnalyticsEventRouter> mainRouter_;
};

}  // namespace Game
