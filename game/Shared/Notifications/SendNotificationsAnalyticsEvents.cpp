/*
 * Goes through the delivered and then the intended notifications and fires a signal for each id
 * not yet in that kind's stored list.
 */
#include "game/Shared/Notifications/SendNotificationsAnalyticsEvents.h"

#include "game/Shared/Notifications/NotificationSignals.h"
#include "game/Shared/Notifications/SentNotificationIds.h"

namespace Game {

void SendNotificationsAnalyticsEvents::Perform() {
  ReportNew<NotificationDelivered>(notifications_->DeliveredNotifications(), SentDeliveredKey);
  ReportNew<NotificationIntended>(notifications_->IntendedNotifications(), SentIntendedKey);
}

template <class TSignal>
void SendNotificationsAnalyticsEvents::ReportNew(const std::vector<Corvath::Notifications::Notification>& notifications,
                                                 const char* sentKey) {
  // Each kind has its own key, so one id can be reported once as delivered and once as intended.
  SentNotificationIds sent(sentKey);
  // A copy: a subscriber may change the service's lists.
  const std::vector<Corvath::Notifications::Notification> reported = notifications;
  for (const Corvath::Notifications::Notification& notification : reported) {
    // Add stores the id before the signal fires, so an id repeated in the list fires once.
    if (sent.Add(notification.Id)) signalBus_->Fire(TSignal{notification});
  }
}

}  // namespace Game
