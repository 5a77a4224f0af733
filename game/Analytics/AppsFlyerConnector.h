#pragma once

#include <memory>

#include "ads/Advertiser/AdSignals.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "platform/analytics/IAttributionClient.h"

namespace Game {

// Hands the revenue of every paid ad impression to the attribution client's ad-revenue logging, with the ad's
// unit, format, placements and country.
class AppsFlyerConnector final : public engine::IInitializable {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<platform::analytics::IAttributionClient>>;
  AppsFlyerConnector(std::shared_ptr<engine::SignalBus> signalBus,
                     std::shared_ptr<platform::analytics::IAttributionClient> attribution)
      : signalBus_(std::move(signalBus)), attribution_(std::move(attribution)) {}

  void Initialize() override;

 private:
  void OnAdRevenueReceived(const Corvath::Ads::AdRevenueReceived& impression);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<platform::analytics::IAttributionClient> attribution_;
  engine::Subscription adRevenue_;
};

}  // namespace Game
