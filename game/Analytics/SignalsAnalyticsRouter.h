#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/analytics/AnalyticEventsRouter.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/analytics/ParameterValue.h"

namespace Game {

// Base of the game's smaller routers, which follow signals of the bus on their own: the subscriptions are
// kept for the life of the router (nothing unsubscribes a router).
class SignalsAnalyticsRouter : public Corvath::Analytics::AnalyticEventsRouter {
 protected:
  SignalsAnalyticsRouter(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                         std::shared_ptr<engine::SignalBus> signals)
      : AnalyticEventsRouter(std::move(analytics)), signals_(std::move(signals)) {}

  void Unsubscribe() override {}

  // handler(const TSignal&) or handler().
  template <class TSignal, class Handler>
  void On(Handler&& handler) {
    subscriptions_.push_back(signals_->Subscribe<TSignal>(std::forward<Handler>(handler)));
  }

  // To the analytics service ("firebase").
  void TrackService(std::string_view eventName) const {
    Analytics().TrackGameEventWithTag(Corvath::Analytics::kServiceTag, eventName);
  }
  void TrackService(std::string_view eventName, const Corvath::Analytics::ParameterMap& parameters) const {
    Analytics().TrackGameEventWithTag(Corvath::Analytics::kServiceTag, eventName, parameters);
  }

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
