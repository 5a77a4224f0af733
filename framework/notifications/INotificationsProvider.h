#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/notifications/Notification.h"

namespace Corvath::Notifications {

class INotificationsProvider {
 public:
  using CanceledListener = std::function<void(const Notification&)>;
  using ListenerId = std::uint64_t;

  virtual ~INotificationsProvider() = default;
  virtual void SetUpNotification(const Notification& data) = 0;
  virtual void CancelBy(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual const std::vector<Notification>& PendingNotifications() const = 0;
  virtual const std::vector<Notification>& DeliveredNotifications() const = 0;
  virtual const std::vector<Notification>& IntendedNotifications() const = 0;
  // Told of each notification cancelled because it came due while the game ran.
  virtual ListenerId AddOnCanceledInForeground(CanceledListener listener) = 0;
  virtual void RemoveOnCanceledInForeground(ListenerId id) = 0;
  // The notification whose tap opened the app in this process, or -1.
  virtual int GetLastNotificationIntentId() = 0;
  // Drops pending entries whose time has passed.
  virtual void RemoveOldNotifications() = 0;
};

}  // namespace Corvath::Notifications
