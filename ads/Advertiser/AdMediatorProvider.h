/*
 * Offers a lookup of ad adapters by name or by ad type, and holds the state behind the choice. The
 * name lookup is a plain search, while the type lookup applies the configured selection. The
 * default and the level choice are kept between requests; a choice by revenue is not stored.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/AdSignals.h"
#include "ads/Advertiser/AdsConfigs.h"
#include "ads/Advertiser/IAdMediator.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"

namespace Corvath::Ads {

class IAdMediatorProvider {
 public:
  virtual ~IAdMediatorProvider() = default;
  // Gives null when no adapter has that name.
  virtual std::shared_ptr<IAdMediator> GetMediator(const std::string& name) = 0;
  virtual std::shared_ptr<IAdMediator> GetMediator(AdType type) = 0;
};

// Starts the adapters and picks the one that serves a request.
class AdMediatorProvider final : public IAdMediatorProvider, public engine::IInitializable {
 public:
  // Must equal what the adapter's Name() returns, since the default is found by exact comparison.
  static constexpr const char* DefaultMediator = "AppLovinMax";

  using Inject = engine::Constructor<std::vector<std::shared_ptr<IAdMediator>>, std::shared_ptr<AdsConfigs>,
                                     std::shared_ptr<engine::SignalBus>>;
  AdMediatorProvider(std::vector<std::shared_ptr<IAdMediator>> mediators, std::shared_ptr<AdsConfigs> configs,
                     std::shared_ptr<engine::SignalBus> signals)
      : mediators_(std::move(mediators)), configs_(std::move(configs)), signals_(std::move(signals)) {}

  void Initialize() override;
  std::shared_ptr<IAdMediator> GetMediator(const std::string& name) override;
  std::shared_ptr<IAdMediator> GetMediator(AdType type) override;

 private:
  void InitialiseMediators();
  void OnUpdate(const UpdateAdMediatorProvider& update);
  std::shared_ptr<IAdMediator> ByRevenue(AdType type);
  // A chosen adapter that is not initialised takes no requests: the default serves instead.
  std::shared_ptr<IAdMediator> ServingOrDefault(const std::shared_ptr<IAdMediator>& chosen) const;

  // The order matters: it settles ties between equal revenues.
  std::vector<std::shared_ptr<IAdMediator>> mediators_;
  std::shared_ptr<AdsConfigs> configs_;
  std::shared_ptr<engine::SignalBus> signals_;
  // Looked up again each time an adapter reports that it is initialised.
  std::shared_ptr<IAdMediator> defaultMediator_;
  // Written only by a level update, and null until an entry has matched.
  std::shared_ptr<IAdMediator> selectedMediator_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Corvath::Ads
