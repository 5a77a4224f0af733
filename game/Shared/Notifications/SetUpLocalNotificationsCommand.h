#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/notifications/INotificationsProvider.h"
#include "game/Shared/Notifications/NotificationsConfig.h"
#include "game/Shared/Notifications/NotificationsSettings.h"
#include "platform/notifications/DeviceClock.h"

namespace Game {

// A home start step: drops every scheduled notification and schedules the retention reminders afresh, each
// a fixed time from now moved into the allowed hours, under ids from the shared counter; then lets the
// other schedules add theirs. A reminder whose title or text is missing is left out.
class SetUpLocalNotificationsCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<NotificationsConfig> config, std::shared_ptr<NotificationsSettings> settings,
              std::shared_ptr<Corvath::Notifications::INotificationsProvider> notifications,
              std::shared_ptr<platform::notifications::IDeviceClock> clock, std::shared_ptr<engine::SignalBus> signalBus) {
    config_ = std::move(config);
    settings_ = std::move(settings);
    notifications_ = std::move(notifications);
    clock_ = std::move(clock);
    signalBus_ = std::move(signalBus);
  }

 protected:
  void Perform() override;

 private:
  // None, logged, when the settings lack one of its texts.
  std::optional<Corvath::Notifications::Notification> Build(const RetentionNotification& record, int id) const;

  std::shared_ptr<NotificationsConfig> config_;
  std::shared_ptr<NotificationsSettings> settings_;
  std::shared_ptr<Corvath::Notifications::INotificationsProvider> notifications_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game
