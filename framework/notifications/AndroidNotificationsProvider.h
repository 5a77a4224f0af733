/*
 * Joins the notification bookkeeping of the base class to the platform's notification centre. The
 * base keeps the lists that are saved, while the centre holds what the platform will show, so
 * scheduling and cancelling have to go through this class to keep the two in step.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/notifications/NotificationsProvider.h"
#include "platform/notifications/LocalNotificationCenter.h"

namespace Corvath::Notifications {

// The bookkeeping over the platform's notification centre, on the one channel "NotificationChannel".
class AndroidNotificationsProvider final : public NotificationsProvider {
 public:
  // Registration and scheduling both use this id; a notification has to name a registered channel.
  static constexpr const char* NotificationChannelId = "NotificationChannel";

  using Inject = engine::Constructor<std::shared_ptr<Saves::SaveableServices>, std::shared_ptr<Utils::IRoutineProvider>,
                                     std::shared_ptr<engine::SignalBus>,
                                     std::shared_ptr<platform::notifications::IDeviceClock>,
                                     std::shared_ptr<platform::notifications::LocalNotificationCenter>>;
  AndroidNotificationsProvider(std::shared_ptr<Saves::SaveableServices> saves,
                               std::shared_ptr<Utils::IRoutineProvider> routines,
                               std::shared_ptr<engine::SignalBus> signals,
                               std::shared_ptr<platform::notifications::IDeviceClock> clock,
                               std::shared_ptr<platform::notifications::LocalNotificationCenter> center)
      : NotificationsProvider(std::move(saves), std::move(routines), std::move(signals), std::move(clock)),
        center_(std::move(center)) {}

  void Initialize() override;
  void SetUpNotification(const Notification& data) override;
  // Replaces the base's answer, the last pending entry, with the tap the centre knows of. The base
  // calls it while loading, and -1 there means that no tapped entry is recorded.
  int GetLastNotificationIntentId() override { return center_->LastIntentId().value_or(-1); }
  void CancelBy(int id) override;
  void CancelAllNotifications() override;

 private:
  std::shared_ptr<platform::notifications::LocalNotificationCenter> center_;
};

}  // namespace Corvath::Notifications
