/*
 * Declares a router that listens on the signal bus and needs a device clock to give show times in
 * local time. The base class receives the analytics service, while the bus, the clock and the
 * subscription handles stay here. Subscribe fills the list of handles and Unsubscribe empties it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/analytics/AnalyticEventsRouter.h"
#include "framework/notifications/Notification.h"
#include "platform/notifications/DeviceClock.h"

namespace Game {

// Reports the local notifications that were scheduled ("NotificationIntended") and delivered
// ("NotificationDelivered"); the show time is given in UTC seconds and in the device's local time.
class NotificationsAnalyticsEventRouter final : public Corvath::Analytics::AnalyticEventsRouter {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Analytics::IAnalytics>, std::shared_ptr<engine::SignalBus>,
                          std::shared_ptr<platform::notifications::IDeviceClock>>;
  // The parameters must match the types in Inject, in the same order.
  NotificationsAnalyticsEventRouter(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                                    std::shared_ptr<engine::SignalBus> signalBus,
                                    std::shared_ptr<platform::notifications::IDeviceClock> clock)
      : AnalyticEventsRouter(std::move(analytics)), signalBus_(std::move(signalBus)), clock_(std::move(clock)) {}

 protected:
  void Subscribe() override;
  // Destroying the handles ends the subscriptions, so no separate call to the bus is needed.
  void Unsubscribe() override { subscriptions_.clear(); }

 private:
  void Report(const char* eventName, const Corvath::Notifications::Notification& notification);

  std::shared_ptr<engine::SignalBus> signalBus_;
  // Injected rather than read from the system, so the tests can choose the offset.
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
