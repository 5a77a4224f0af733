/*
 * Declares the mediator that connects the game's ad interface to one primary ad network. Public
 * calls either ask the network directly or start a show whose task is completed later by a network
 * callback. The private SetUp methods install those callbacks, which share the maps and the
 * pending show declared at the end. Create it through a shared_ptr, since delayed work reaches it
 * through weak_from_this.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/AdSignals.h"
#include "ads/Advertiser/AdsConfigs.h"
#include "ads/Advertiser/AdsInfoProvider.h"
#include "ads/Advertiser/IAdMediator.h"
#include "ads/Advertiser/PendingAdShow.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/device/ResettableDeviceId.h"
#include "platform/ads/IPrimaryAdNetwork.h"
#include "platform/notifications/DeviceClock.h"

namespace Corvath::Ads {

// The adapter "AppLovinMax" over the first ad service: all five formats.
class AppLovinMaxAdMediator final : public IAdMediator, public std::enable_shared_from_this<AppLovinMaxAdMediator> {
 public:
  // Seconds between a failed full-screen load and the next attempt.
  static constexpr double AD_LOAD_DELAY = 5;
  // The MREC size in dp, used by SetupMrec to centre the view and to raise it above the given
  // bottom edge.
  static constexpr float MrecWidthDp = 300;
  static constexpr float MrecHeightDp = 250;

  using Inject =
      engine::Constructor<std::shared_ptr<AdsConfigs>, std::shared_ptr<Device::ResettableDeviceId>,
                          std::shared_ptr<engine::SignalBus>, std::shared_ptr<platform::ads::IPrimaryAdNetwork>,
                          std::shared_ptr<platform::notifications::IDeviceClock>>;
  AppLovinMaxAdMediator(std::shared_ptr<AdsConfigs> configs, std::shared_ptr<Device::ResettableDeviceId> deviceId,
                        std::shared_ptr<engine::SignalBus> signals,
                        std::shared_ptr<platform::ads::IPrimaryAdNetwork> network,
                        std::shared_ptr<platform::notifications::IDeviceClock> clock)
      : configs_(std::move(configs)),
        deviceId_(std::move(deviceId)),
        signals_(std::move(signals)),
        network_(std::move(network)),
        clock_(std::move(clock)) {}

  // The SDK's format text as an ad type; std::invalid_argument for an empty or unknown text.
  static AdType ConvertFormat(const std::string& format);

  std::string Name() const override { return "AppLovinMax"; }
  // Asks the network instead of keeping a flag, so it can turn true before OnSdkInitialized has
  // finished its setup.
  bool IsInitialized() const override { return network_->IsInitialized(); }
  // Holds the last load outcome for each type. A type without any outcome yet has no entry, so
  // look it up with find or be ready for at() to throw.
  const std::map<AdType, AdInfo>& LoadedAdsInfo() const override { return loaded_; }
  // Listeners are called from OnSdkInitialized only, so add them before the network reports, or
  // they miss the notice.
  void AddInitializedListener(std::function<void()> listener) override { initialized_.push_back(std::move(listener)); }
  void Initialize() override;

  bool IsRewardedAdReady() override;
  bool IsInterstitialAdReady() override;
  bool IsAppOpenAdReady() override;
  engine::Task<ShownAdResult> ShowInterstitialAd(std::string placement) override;
  engine::Task<ShownAdResult> ShowRewardedAd(std::string placement) override;
  engine::Task<ShownAdResult> ShowAppOpenAd(std::string placement) override;

  void ShowBanner(const std::string& placement) override;
  void HideBanner() override;
  AdRect GetBannerRect() override;
  void ShowMrec(const std::string& placement) override;
  void SetupMrec(float bottomEdgePxPosition) override;
  void HideMrec() override;
  AdRect GetMrecRect() override;

 private:
  const AppLovinMaxSettings& Settings() const { return configs_->AppLovinMaxSettings; }
  const std::string& UnitOf(AdType type) const;
  // Runs on the network's notice: installs the handlers, starts the loads and then tells the
  // listeners.
  void OnSdkInitialized();
  void SetUpFullScreen(AdType type, const std::string& partnerSlot);
  void SetUpAppOpen();
  void SetUpView(AdType type);
  void Load(AdType type);
  void LoadLater(AdType type);
  void Availability(AdType type);
  engine::Task<ShownAdResult> Show(AdType type, const std::string& method, std::string placement);
  // Ends the pending show; every outcome reported by this class passes through here.
  void SetAdResult(AdResult result, AdInfo info);
  AdInfo InfoOf(const platform::ads::AdDetails& ad, std::string errorCode = "") const;
  void FireRevenue(AdType type, const platform::ads::AdDetails& ad);
  void FireClick(AdType type, const platform::ads::AdDetails& ad);
  void Log(const std::string& text) const;

  std::shared_ptr<AdsConfigs> configs_;
  std::shared_ptr<Device::ResettableDeviceId> deviceId_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<platform::ads::IPrimaryAdNetwork> network_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  // Written by the loaded and loadFailed handlers. After a failure the entry has revenue 0 and a
  // filled error code.
  std::map<AdType, AdInfo> loaded_;
  // Holds the moment at which each type was last shown, not a duration; FireClick subtracts it
  // from the current time. Hiding an ad does not clear it.
  std::map<AdType, UtcTime> adsShowElapsedTime_;
  // One slot for all full-screen types, so at most one show is awaited at a time.
  PendingAdShow pendingShow_;
  std::vector<std::function<void()>> initialized_;
  // Set by the first Initialize and never reset, so that repeated calls do not subscribe again.
  bool subscribed_ = false;
};

}  // namespace Corvath::Ads
