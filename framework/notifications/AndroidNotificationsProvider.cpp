/*
 * Mirrors each change of the pending list into the platform's notification centre: every override
 * calls the base bookkeeping first and then the centre.
 */
#include "framework/notifications/AndroidNotificationsProvider.h"

namespace Corvath::Notifications {

void AndroidNotificationsProvider::Initialize() {
  NotificationsProvider::Initialize();
  center_->RegisterChannel({NotificationChannelId, "Default Channel", "Retention", 4});
  // What came due while the game was away has been shown by the platform.
  (void)center_->TakeDue(Now());
}

void AndroidNotificationsProvider::SetUpNotification(const Notification& data) {
  NotificationsProvider::SetUpNotification(data);
  center_->Schedule({data.Id, NotificationChannelId, data.Title, data.Text, data.ShowTime, "DefaultGroup",
                     data.SmallIcon, data.LargeIcon});
}

// The base class's foreground check gets here through the virtual call, so an entry it cancels
// leaves the platform's schedule as well.
void AndroidNotificationsProvider::CancelBy(int id) {
  NotificationsProvider::CancelBy(id);
  center_->Cancel(id);
}

void AndroidNotificationsProvider::CancelAllNotifications() {
  NotificationsProvider::CancelAllNotifications();
  center_->CancelAll();
}

}  // namespace Corvath::Notifications
