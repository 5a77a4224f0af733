#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "framework/analytics/AnalyticEventsRouter.h"
#include "framework/analytics/IAnalytics.h"
#include "game/Analytics/GameAnalyticsContext.h"
#include "game/Analytics/GameAnalyticsFamily.h"

namespace Game {

// The game's main analytics router: its event families share one context (the last level start reported and
// the context rules); it subscribes them all, then follows the application's quit and pause events for them.
// The other routers read its last played mode and level. Made shared, as the container makes it: the
// application's events reach it only while it lives.
class GameAnalyticsEventRouter final : public Corvath::Analytics::AnalyticEventsRouter,
                                       public std::enable_shared_from_this<GameAnalyticsEventRouter> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Analytics::IAnalytics>,
                                     std::shared_ptr<GameAnalyticsContext>,
                                     std::vector<std::shared_ptr<GameAnalyticsFamily>>,
                                     std::shared_ptr<Corvath::Utils::IApplicationEventsTracker>>;
  GameAnalyticsEventRouter(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                           std::shared_ptr<GameAnalyticsContext> context,
                           std::vector<std::shared_ptr<GameAnalyticsFamily>> families,
                           std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents);

  const std::string& LastPlayedMode() const { return context_->LastPlayedMode(); }
  std::int32_t LastPlayedLevel() const { return context_->LastPlayedLevel(); }
  std::int32_t GetLevelInfo(std::string_view mode) const { return context_->GetLevelInfo(mode); }
  const GameAnalyticsContext& Context() const { return *context_; }

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void OnApplicationQuitting();
  void OnApplicationPause(bool paused);

  std::shared_ptr<GameAnalyticsContext> context_;
  std::vector<std::shared_ptr<GameAnalyticsFamily>> families_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  Corvath::Utils::IApplicationEventsTracker::SubscriptionId quitting_ = 0;
  Corvath::Utils::IApplicationEventsTracker::SubscriptionId pause_ = 0;
};

}  // namespace Game
