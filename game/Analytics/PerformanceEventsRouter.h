/*
 * Declares a router with a single subscription, which carries finished frame-time statistics from
 * the signal bus to the analytics service. It needs no access to the counter that produces them.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/analytics/AnalyticEventsRouter.h"
#include "game/Analytics/FPSAnalyzed.h"

namespace Game {

// Reports each frame-time sample as "FPS" to the analytics service.
class PerformanceEventsRouter final : public Corvath::Analytics::AnalyticEventsRouter {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Analytics::IAnalytics>, std::shared_ptr<engine::SignalBus>>;
  PerformanceEventsRouter(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                          std::shared_ptr<engine::SignalBus> signalBus)
      : AnalyticEventsRouter(std::move(analytics)), signalBus_(std::move(signalBus)) {}

 protected:
  void Subscribe() override;
  // Assigning an empty handle drops the held one, which ends the subscription.
  void Unsubscribe() override { fpsAnalyzed_ = {}; }

 private:
  void OnFPSAnalyzed(const FPSAnalyzed& analyzed);

  std::shared_ptr<engine::SignalBus> signalBus_;
  // Must live as long as the router should listen, because its handler calls back into this
  // object.
  engine::Subscription fpsAnalyzed_;
};

}  // namespace Game
