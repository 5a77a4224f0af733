#pragma once

#include <memory>

#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/notifications/INotificationsProvider.h"

namespace Game {

// A home start step: asks which notification opened the app; nothing uses the answer yet. Asking also
// brings the notifications service up, which saves its record on SaveNotifications.
class CheckIfAppOpenedFromNotificationCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<Corvath::Notifications::INotificationsProvider> notifications) {
    notifications_ = std::move(notifications);
  }

 protected:
  void Perform() override { notifications_->GetLastNotificationIntentId(); }

 private:
  std::shared_ptr<Corvath::Notifications::INotificationsProvider> notifications_;
};

}  // namespace Game
