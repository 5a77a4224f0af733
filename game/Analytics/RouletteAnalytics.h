#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/analytics/ParameterValue.h"
#include "game/Analytics/GameAnalyticsEventRouter.h"
#include "game/Analytics/SignalsAnalyticsRouter.h"

namespace Game {

// The roulette: its window opened and closed and each spin, with where the player is and the main router's
// last played level and mode.
class RouletteAnalytics final : public SignalsAnalyticsRouter {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Analytics::IAnalytics>, std::shared_ptr<engine::SignalBus>,
                          std::shared_ptr<Corvath::Ui::UiBuilder>, std::shared_ptr<GameAnalyticsEventRouter>>;
  RouletteAnalytics(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                    std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                    std::shared_ptr<GameAnalyticsEventRouter> mainRouter);

  // The home window is open and hidden: a level is on screen.
  bool IsCurrentlyOnLevel() const;

 protected:
  void Subscribe() override;

 private:
  // Adds "placement", "level" and "mode" and sends the event.
  void Track(const char* eventName, Corvath::Analytics::Parameters& parameters, bool onLevel) const;

  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<GameAnalyticsEventRouter> mainRouter_;
};

}  // namespace Game
