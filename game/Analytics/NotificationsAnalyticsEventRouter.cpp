/*
 * Turns the two notification signals into analytics events of the same names. Both handlers go
 * through Report, so the events carry the same parameters and differ only in name.
 */
#include "game/Analytics/NotificationsAnalyticsEventRouter.h"

#include <chrono>
#include <cstdint>

#include "game/Shared/Notifications/NotificationSignals.h"

namespace Game {

using Corvath::Analytics::Parameters;

void NotificationsAnalyticsEventRouter::Subscribe() {
  // The handler captures this, so the handle is kept in the router and goes away with it.
  subscriptions_.push_back(signalBus_->Subscribe<NotificationDelivered>(
      [this](const NotificationDelivered& signal) { Report("NotificationDelivered", signal.Notification); }));
  subscriptions_.push_back(signalBus_->Subscribe<NotificationIntended>(
      [this](const NotificationIntended& signal) { Report("NotificationIntended", signal.Notification); }));
}

void NotificationsAnalyticsEventRouter::Report(const char* eventName,
                                               const Corvath::Notifications::Notification& notification) {
  // Rounds down to whole seconds, so 12:00:00.250 is reported as 12:00:00.
  const std::int64_t unixSeconds =
      std::chrono::floor<std::chrono::seconds>(notification.ShowTime).time_since_epoch().count();
  // The offset is asked for at the show time, not at the present, since a daylight-saving change
  // may lie between the two. Two hours east of UTC gives 7200.
  const auto offset = static_cast<std::int32_t>(clock_->UtcOffset(notification.ShowTime).count());
  Analytics().TrackGameEventWithTag(Corvath::Analytics::kServiceTag, eventName,
                                    Parameters::Value()
                                        .Add("id", std::int32_t{notification.Id})
                                        .Add("title", notification.Title)
                                        .Add("text", notification.Text)
                                        .Add("timestamp", unixSeconds)
                                        .Add("showTime", Corvath::Analytics::DateTime{unixSeconds, offset})
                                        .Build());
}

}  // namespace Game
