#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/Advertiser/AdSignals.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/analytics/AnalyticEventsRouter.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"

namespace Game {

// Reports the life of app-open ads (loaded, failed to load, displayed, failed to display, clicked, hidden)
// to the analytics service, with where the player was.
class AppOpenAnalytics final : public Corvath::Analytics::AnalyticEventsRouter {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Analytics::IAnalytics>, std::shared_ptr<engine::SignalBus>,
                          std::shared_ptr<Corvath::Ui::UiBuilder>, std::shared_ptr<IChallengesLevelProvider>,
                          std::shared_ptr<ITimeAttackLevelProvider>, std::shared_ptr<ILevelProvider>>;
  AppOpenAnalytics(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                   std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                   std::shared_ptr<IChallengesLevelProvider> challenges,
                   std::shared_ptr<ITimeAttackLevelProvider> timeAttack, std::shared_ptr<ILevelProvider> levels);

  // "Home" and -1 on the home page; else the kind of level played ("TimeAttackLevel", "ChallengesLevel",
  // "MordaneLevel", "SortLevel") and its number.
  std::pair<std::string, std::int32_t> GetPlacementAndLevel() const;

 protected:
  void Subscribe() override;
  // Routers stay subscribed for the life of the process.
  void Unsubscribe() override {}

 private:
  template <class TSignal>
  void Follow(const char* eventName);
  void ReportAd(const char* eventName, const Corvath::Ads::AppOpenAdRecord& ad);
  void ReportLoadFailure(const Corvath::Ads::AppOpenAdLoadFailed& failure);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  std::shared_ptr<ILevelProvider> levels_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
