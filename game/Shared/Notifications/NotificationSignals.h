#pragma once

#include "framework/notifications/Notification.h"

namespace Game {

// The home start's reminders are scheduled; other schedules take their ids from LastNotificationId on.
struct NotificationsInitialized {
  int LastNotificationId = 0;
};

// A notification reported once ever as delivered, or as the one the player opened the game from.
struct NotificationDelivered {
  Corvath::Notifications::Notification Notification;
};
struct NotificationIntended {
  Corvath::Notifications::Notification Notification;
};

}  // namespace Game
