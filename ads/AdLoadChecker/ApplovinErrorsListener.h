#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"
#include "platform/ads/IPrimaryAdNetwork.h"

namespace Corvath::Ads {

struct ApplovinAdsErrorsListenerConfig {
  bool Enabled = false;
  bool CheckErrorMessage = false;
  std::vector<int> ListenedErrorsCodes;
  std::vector<std::string> ListenedErrorMessageWords;
};
MORDANE_CONFIG_RECORD(ApplovinAdsErrorsListenerConfig, Enabled, CheckErrorMessage, ListenedErrorsCodes,
                      ListenedErrorMessageWords)

// "applovin_ads_errors_listener": which failed loads of the first service count.
struct ApplovinAdsErrorsListenerConfigs {
  ApplovinAdsErrorsListenerConfig Main;
  static void DescribeConfig(Configs::ConfigDescriber<ApplovinAdsErrorsListenerConfigs>& config) {
    config.Json("Main", &ApplovinAdsErrorsListenerConfigs::Main, {.key = "applovin_ads_errors_listener"});
  }
};

// A listed code was met (and message checking is off).
struct CaughtListenedApplovinAdsErrorCode {};
// A listed code and a listed word were met.
struct CaughtListenedApplovinAdsErrorMessage {};

// Watches every failed load of the first service (not the app-open format) and fires a warning signal for
// the failures the configuration lists.
class ApplovinErrorsListener final : public engine::IInitializable {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<ApplovinAdsErrorsListenerConfigs>, std::shared_ptr<engine::SignalBus>,
                          std::shared_ptr<platform::ads::IPrimaryAdNetwork>>;
  ApplovinErrorsListener(std::shared_ptr<ApplovinAdsErrorsListenerConfigs> configs,
                         std::shared_ptr<engine::SignalBus> signals,
                         std::shared_ptr<platform::ads::IPrimaryAdNetwork> network)
      : configs_(std::move(configs)), signals_(std::move(signals)), network_(std::move(network)) {}

  void Initialize() override;
  void OnLoadFailed(const std::string& unitId, const platform::ads::AdError& error);

 private:
  std::shared_ptr<ApplovinAdsErrorsListenerConfigs> configs_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<platform::ads::IPrimaryAdNetwork> network_;
};

}  // namespace Corvath::Ads
