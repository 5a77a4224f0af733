/*
 * Schedules and cancels a local notification for each running timed bundle. Allow opens the gate,
 * voids the old ids and runs SetUp, which does nothing before that. For each product PredictedTime
 * gives the raw moment, KeptOffEarlierHour and the config's rule shift it, and a time still ahead
 * goes to the provider. An id of -1 on a product means that it holds no notification.
 */
#include "game/InAppPurchases/Bundles/BundleNotifications.h"

#include <chrono>
#include <exception>
#include <sstream>

#include "engine/core/Log.h"
#include "game/Shared/GameActionPointsController/GameParametersSaver.h"

namespace Game::InAppPurchases {

void BundleNotifications::Allow(int lastNotificationId, const std::vector<std::shared_ptr<IapBundleProduct>>& started) {
  engine::Log::Info("[bundles] notifications cleared");
  canSetupNotifications_ = true;
  lastNotificationId_ = lastNotificationId;
  // Without this reset SetUp would skip the products that still hold an id.
  for (const auto& product : started) product->SetNotificationId(-1);
  SetUp(started);
}

void BundleNotifications::SetUp(const std::vector<std::shared_ptr<IapBundleProduct>>& started) {
  engine::Log::Info("[bundles] TrySetupNotifications");
  if (!canSetupNotifications_) {
    engine::Log::Info("[bundles] can't setup notifications");
    return;
  }
  for (const auto& product : started) {
    const IapBundleOfferConfig* offer = product->OfferConfig();
    if (offer == nullptr || offer->BundleOfferDurationHours <= 0 || product->NotificationId() != -1) continue;
    // A failure is caught and logged per product, so the remaining ones still get their turn.
    try {
      SetUpOne(*product);
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("<color=red>Handled iap bundles exception with notification setup: ") +
                         error.what() + "</color>");
    }
  }
}

std::optional<Corvath::Saves::UtcTime> BundleNotifications::PredictedTime(const IapBundleProduct& product) const {
  const IapBundleOfferConfig* offer = product.OfferConfig();
  if (offer == nullptr || offer->BundleOfferDurationHours <= 0) return std::nullopt;
  const auto start = ParseInvariantDateTime(product.Save().StartDateTime.value_or(""));
  if (!start) return std::nullopt;
  const BundleNotificationSettings notice = offer->BundleNotificationSettings.value_or(BundleNotificationSettings{});
  const float duration = offer->BundleOfferDurationHours;
  // A positive number of hours wins; otherwise the lead is a share of the run. With 24 hours and a
  // share of 0.25 the lead is 6, so the moment is 18 hours after the start.
  const float lead = notice.HoursOfDurationNotification > 0 ? notice.HoursOfDurationNotification
                                                            : duration * notice.PercentOfDurationNotification;
  const auto offset = std::chrono::duration<double, std::ratio<3600>>(duration - lead);
  return *start + std::chrono::duration_cast<std::chrono::milliseconds>(offset);
}

int BundleNotifications::LocalHour(Corvath::Saves::UtcTime time) const {
  const auto local = time + clock_->UtcOffset(time);
  // Takes off the whole days and rounds the rest down to the hour: local 17:40 gives 17.
  return static_cast<int>(std::chrono::floor<std::chrono::hours>(local - std::chrono::floor<std::chrono::days>(local))
                              .count());
}

// A time whose hour of the day is earlier than the present one keeps its date and takes the present hour.
Corvath::Saves::UtcTime BundleNotifications::KeptOffEarlierHour(Corvath::Saves::UtcTime time) const {
  const int hour = LocalHour(time);
  const int now = LocalHour(clock_->UtcNow());
  // With 03:20 predicted and the hour now 15, 12 hours are added, which gives 15:20 on the
  // predicted date.
  return hour < now ? time + std::chrono::hours{now - hour} : time;
}

void BundleNotifications::SetUpOne(IapBundleProduct& product) {
  const auto predicted = PredictedTime(product);
  const IapBundleProductSettings* look = settings_->GetSettings(product.Id());
  if (!predicted || look == nullptr) return;
  const auto time = config_->NotificationsTimeRule.Adjust(KeptOffEarlierHour(*predicted), *clock_);
  // A time that is not ahead leaves the id at -1, so a later SetUp tries this product again.
  if (time <= clock_->UtcNow()) return;
  Corvath::Notifications::Notification notification{lastNotificationId_, look->NotificationTitle,
                                                    look->NotificationText, time, "icon_0", "icon_0"};
  provider_->SetUpNotification(notification);
  product.SetNotificationId(notification.Id);
  std::ostringstream line;
  line << "[bundles] predictedNotificationTime = " << FormatInvariantDateTime(*predicted + clock_->UtcOffset(*predicted))
       << " notification = " << notification.Id << " " << notification.Title << " " << notification.Text << " "
       << FormatInvariantDateTime(time + clock_->UtcOffset(time)) << " " << notification.SmallIcon;
  engine::Log::Info(line.str());
  // Reached only when the provider has returned without throwing, so a failed call leaves the id
  // for the next product.
  ++lastNotificationId_;
}

void BundleNotifications::Cancel(IapBundleProduct& product) {
  if (product.NotificationId() == -1) return;
  try {
    provider_->CancelBy(product.NotificationId());
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[Iap bundles] Handled iap bundles exception with notification cancellation: "
                                   "<color=red>") + error.what() + ".</color>");
  }
  // Cleared after a failed cancellation too, so that SetUp can schedule the product again.
  product.SetNotificationId(-1);
}

}  // namespace Game::InAppPurchases
