#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/objects/Routine.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"
#include "framework/Scripts/Utils/SubscriberList.h"
#include "framework/notifications/INotificationsProvider.h"
#include "framework/saves/SaveableComponent.h"
#include "platform/notifications/DeviceClock.h"

namespace Corvath::Notifications {

// The notification bookkeeping ("NotificationsSave"): pending, delivered and tapped ("intended") entries.
// While the game runs, notifications about to come due are cancelled, so that they never show over it.
class NotificationsProvider : public Saves::SaveableComponent<NotificationsSave>, public INotificationsProvider {
 public:
  static constexpr double SecondsBetweenCheck = 10;
  // Delivered and intended entries are only read to report each id once; the newest are enough.
  static constexpr std::size_t MaxKeptEntries = 100;

  NotificationsProvider(std::shared_ptr<Saves::SaveableServices> saves, std::shared_ptr<Utils::IRoutineProvider> routines,
                        std::shared_ptr<engine::SignalBus> signals,
                        std::shared_ptr<platform::notifications::IDeviceClock> clock);
  ~NotificationsProvider() override;

  void Initialize() override;
  NotificationsSave Serialize() override;
  // Moves past entries to delivered, records the tapped one, and starts the foreground check.
  void Deserialize(const NotificationsSave& save, Saves::UtcTime lastSaveTime) override;

  void SetUpNotification(const Notification& data) override { pending_.push_back(data); }
  void CancelBy(int id) override;
  void CancelAllNotifications() override { pending_.clear(); }
  const std::vector<Notification>& PendingNotifications() const override { return pending_; }
  const std::vector<Notification>& DeliveredNotifications() const override { return delivered_; }
  const std::vector<Notification>& IntendedNotifications() const override { return intended_; }
  ListenerId AddOnCanceledInForeground(CanceledListener listener) override { return canceled_.Add(std::move(listener)); }
  void RemoveOnCanceledInForeground(ListenerId id) override { canceled_.Remove(id); }
  int GetLastNotificationIntentId() override;
  void RemoveOldNotifications() override;

 protected:
  Saves::UtcTime Now() const { return clock_->UtcNow(); }
  virtual void CollectIntendedNotifications();

 private:
  void CollectDeliveredNotifications();
  void CancelDueInForeground();
  engine::Routine ForegroundCheck();

  std::vector<Notification> pending_;
  std::vector<Notification> delivered_;
  std::vector<Notification> intended_;
  Utils::SubscriberList<CanceledListener> canceled_;
  std::shared_ptr<Utils::IRoutineProvider> routines_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  engine::Subscription saveSubscription_;
  engine::RoutineHandle check_;
};

}  // namespace Corvath::Notifications
