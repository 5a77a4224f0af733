/*
 * Passes subscription and the application's quit and pause events on to each family in list order,
 * and builds no events itself. Subscribe keeps the two ids that Unsubscribe later hands back to
 * the tracker, so the two calls belong in pairs.
 */
#include "game/Analytics/GameAnalyticsEventRouter.h"

#include <utility>

namespace Game {

GameAnalyticsEventRouter::GameAnalyticsEventRouter(
    std::shared_ptr<Corvath::Analytics::IAnalytics> analytics, std::shared_ptr<GameAnalyticsContext> context,
    std::vector<std::shared_ptr<GameAnalyticsFamily>> families,
    std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents)
    : AnalyticEventsRouter(std::move(analytics)),
      context_(std::move(context)),
      families_(std::move(families)),
      applicationEvents_(std::move(applicationEvents)) {}

void GameAnalyticsEventRouter::Subscribe() {
  for (const auto& family : families_) family->Subscribe();
  // The callbacks hold a weak pointer, so the tracker does not keep the router alive, and an event
  // that arrives after its end does nothing. The lock also keeps the router in being while its
  // families handle the event.
  quitting_ = applicationEvents_->SubscribeApplicationQuitting([weak = weak_from_this()] {
    if (const auto router = weak.lock()) router->OnApplicationQuitting();
  });
  pause_ = applicationEvents_->SubscribeApplicationPause([weak = weak_from_this()](bool paused) {
    if (const auto router = weak.lock()) router->OnApplicationPause(paused);
  });
}

void GameAnalyticsEventRouter::Unsubscribe() {
  applicationEvents_->UnsubscribeApplicationQuitting(quitting_);
  applicationEvents_->UnsubscribeApplicationPause(pause_);
  for (const auto& family : families_) family->Unsubscribe();
}

void GameAnalyticsEventRouter::OnApplicationQuitting() {
  for (const auto& family : families_) family->OnApplicationQuitting();
}

void GameAnalyticsEventRouter::OnApplicationPause(bool paused) {
  for (const auto& family : families_) family->OnApplicationPause(paused);
}

}  // namespace Game
