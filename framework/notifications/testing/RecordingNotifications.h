/*
 * Stands in for a notifications provider by keeping calls in public lists that a test can read or
 * fill. Scheduling and cancelling change the pending list, while listeners are dropped and never
 * called.
 */
#pragma once

#include <vector>

#include "framework/notifications/INotificationsProvider.h"

namespace Corvath::Notifications::testing {

// Keeps what was scheduled and cancelled instead of reaching a notification centre; cancelling drops the
// pending notification.
class RecordingNotifications final : public INotificationsProvider {
 public:
  void SetUpNotification(const Notification& data) override { pending.push_back(data); }
  void CancelBy(int id) override {
    cancelled.push_back(id);
    // Drops every pending entry with this id; the id is recorded above even when none matches.
    std::erase_if(pending, [id](const Notification& n) { return n.Id == id; });
  }
  void CancelAllNotifications() override {
    ++cancelAllCalls;
    pending.clear();
  }
  const std::vector<Notification>& PendingNotifications() const override { return pending; }
  const std::vector<Notification>& DeliveredNotifications() const override { return delivered; }
  const std::vector<Notification>& IntendedNotifications() const override { return intended; }
  ListenerId AddOnCanceledInForeground(CanceledListener) override { return 0; }
  void RemoveOnCanceledInForeground(ListenerId) override {}
  int GetLastNotificationIntentId() override { return -1; }
  void RemoveOldNotifications() override {}

  // No method here adds to delivered or intended; they hold what a test puts there.
  std::vector<Notification> pending, delivered, intended;
  std::vector<int> cancelled;
  int cancelAllCalls = 0;
};

}  // namespace Corvath::Notifications::testing
