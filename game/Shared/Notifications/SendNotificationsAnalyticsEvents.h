#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/notifications/INotificationsProvider.h"

namespace Game {

// A home start step: reports each delivered notification, and the one the game was opened from, once ever
// per id and kind.
class SendNotificationsAnalyticsEvents final : public Corvath::Commands::LockableCommand {
 public:
  static constexpr const char* SentDeliveredKey = "SentDeliveredNotifications";
  static constexpr const char* SentIntendedKey = "SentIntendedNotifications";

  void Inject(std::shared_ptr<Corvath::Notifications::INotificationsProvider> notifications,
              std::shared_ptr<engine::SignalBus> signalBus) {
    notifications_ = std::move(notifications);
    signalBus_ = std::move(signalBus);
  }

 protected:
  void Perform() override;

 private:
  template <class TSignal>
  void ReportNew(const std::vector<Corvath::Notifications::Notification>& notifications, const char* sentKey);

  std::shared_ptr<Corvath::Notifications::INotificationsProvider> notifications_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game
