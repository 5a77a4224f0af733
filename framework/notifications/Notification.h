#pragma once

#include <string>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "framework/saves/SaveTime.h"

namespace Corvath::Notifications {

// One local notification; Id is the platform's identifier, chosen by the scheduler.
struct Notification {
  int Id = 0;
  std::string Title;
  std::string Text;
  Saves::UtcTime ShowTime{};
  std::string SmallIcon;
  std::string LargeIcon;

  bool operator==(const Notification&) const = default;
};
CORVATH_SAVE_FIELDS(Notification, Id, Title, Text, ShowTime, SmallIcon, LargeIcon)

struct NotificationsSave : Saves::ISaveComponent {
  std::vector<Notification> PendingNotifications;
  std::vector<Notification> DeliveredNotifications;
  std::vector<Notification> IntendedNotifications;
};
CORVATH_SAVE_FIELDS(NotificationsSave, PendingNotifications, DeliveredNotifications, IntendedNotifications)

// Asks for the notification bookkeeping to be saved.
struct SaveNotifications {};

}  // namespace Corvath::Notifications

CORVATH_SAVE_COMPONENT(Corvath::Notifications::NotificationsSave, "NotificationsSave");
