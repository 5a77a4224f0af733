#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/notifications/INotificationsProvider.h"
#include "game/InAppPurchases/Bundles/BundleSettings.h"
#include "game/InAppPurchases/InAppItems/IapBundleProduct.h"
#include "game/Shared/Notifications/NotificationsConfig.h"
#include "platform/notifications/DeviceClock.h"

namespace Game::InAppPurchases {

// The local notification before each timed bundle run ends, one per running bundle, timed in the
// device's local time.
class BundleNotifications {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Notifications::INotificationsProvider>,
                                     std::shared_ptr<platform::notifications::IDeviceClock>,
                                     std::shared_ptr<NotificationsConfig>, std::shared_ptr<IapBundleProductsSettings>>;
  BundleNotifications(std::shared_ptr<Corvath::Notifications::INotificationsProvider> provider,
                      std::shared_ptr<platform::notifications::IDeviceClock> clock,
                      std::shared_ptr<NotificationsConfig> config, std::shared_ptr<IapBundleProductsSettings> settings)
      : provider_(std::move(provider)),
        clock_(std::move(clock)),
        config_(std::move(config)),
        settings_(std::move(settings)) {}

  // The shell has cleared every notification and gives the next free id; the held ids are void.
  void Allow(int lastNotificationId, const std::vector<std::shared_ptr<IapBundleProduct>>& started);
  // Schedules the bundles that hold none yet.
  void SetUp(const std::vector<std::shared_ptr<IapBundleProduct>>& started);
  void Cancel(IapBundleProduct& product);

  // The moment before the run's end its notification is due, in UTC, before the time rule; none for an
  // untimed run or one without a start.
  std::optional<Corvath::Saves::UtcTime> PredictedTime(const IapBundleProduct& product) const;

 private:
  void SetUpOne(IapBundleProduct& product);
  Corvath::Saves::UtcTime KeptOffEarlierHour(Corvath::Saves::UtcTime time) const;
  int LocalHour(Corvath::Saves::UtcTime time) const;

  std::shared_ptr<Corvath::Notifications::INotificationsProvider> provider_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  std::shared_ptr<NotificationsConfig> config_;
  std::shared_ptr<IapBundleProductsSettings> settings_;
  bool canSetupNotifications_ = false;
  int lastNotificationId_ = 0;
};

}  // namespace Game::InAppPurchases
