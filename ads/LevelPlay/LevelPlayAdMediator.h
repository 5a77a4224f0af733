/*
 * Wraps a second ad network behind IAdMediator, so its interstitial and rewarded ads are shown
 * through the common mediator calls. Both readiness queries go through Ready, which needs the
 * initialised flag, an ad object and that object's own readiness, so nothing is ready before
 * Initialize has succeeded. A show call hands back a task that ends with a ShownAdResult. The
 * app-open query answers false, and the banner and MREC calls end in NotSupported, which does not
 * return.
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
#include "platform/ads/ISecondaryAdNetwork.h"
#include "platform/notifications/DeviceClock.h"

namespace Corvath::Ads {

// Fired when the second service fails to initialise; nothing handles it.
struct LevelPlayInitializationFailed {
  int ErrorCode = 0;
};

// The adapter "LevelPlay" over the second ad service: interstitial and rewarded ads only.
class LevelPlayAdMediator final : public IAdMediator, public std::enable_shared_from_this<LevelPlayAdMediator> {
 public:
  static constexpr double AD_LOAD_DELAY = 5;

  using Inject =
      engine::Constructor<std::shared_ptr<AdsConfigs>, std::shared_ptr<Device::ResettableDeviceId>,
                          std::shared_ptr<engine::SignalBus>, std::shared_ptr<platform::ads::ISecondaryAdNetwork>,
                          std::shared_ptr<platform::notifications::IDeviceClock>>;
  // The parameters repeat the type list in Inject in the same order, so change both together.
  LevelPlayAdMediator(std::shared_ptr<AdsConfigs> configs, std::shared_ptr<Device::ResettableDeviceId> deviceId,
                      std::shared_ptr<engine::SignalBus> signals,
                      std::shared_ptr<platform::ads::ISecondaryAdNetwork> network,
                      std::shared_ptr<platform::notifications::IDeviceClock> clock)
      : configs_(std::move(configs)),
        deviceId_(std::move(deviceId)),
        signals_(std::move(signals)),
        network_(std::move(network)),
        clock_(std::move(clock)) {}

  // The service's format text as an ad type: unknown texts are interstitials; std::invalid_argument for an
  // empty one.
  static AdType ConvertFormat(const std::string& format);

  std::string Name() const override { return "LevelPlay"; }
  bool IsInitialized() const override { return isInitialized_; }
  const std::map<AdType, AdInfo>& LoadedAdsInfo() const override { return loaded_; }
  // Listeners are appended and kept. One added after initialisation is stored but not called here,
  // so a late caller must check IsInitialized as well.
  void AddInitializedListener(std::function<void()> listener) override { initialized_.push_back(std::move(listener)); }
  void Initialize() override;

  bool IsRewardedAdReady() override { return Ready(rewardedAd_); }
  bool IsInterstitialAdReady() override { return Ready(interstitialAd_); }
  bool IsAppOpenAdReady() override { return false; }
  // After a failed initialisation the task comes back already finished with NotAvailable, whereas
  // the banner calls throw.
  engine::Task<ShownAdResult> ShowInterstitialAd(std::string placement) override;
  engine::Task<ShownAdResult> ShowRewardedAd(std::string placement) override;
  // Not served by this service.
  engine::Task<ShownAdResult> ShowAppOpenAd(std::string placement) override;
  void ShowBanner(const std::string&) override { NotSupported(); }
  void HideBanner() override { NotSupported(); }
  AdRect GetBannerRect() override { NotSupported(); }
  void ShowMrec(const std::string&) override { NotSupported(); }
  void SetupMrec(float) override { NotSupported(); }
  void HideMrec() override { NotSupported(); }
  AdRect GetMrecRect() override { NotSupported(); }

 private:
  // Being noreturn lets GetBannerRect and GetMrecRect call it without producing an AdRect. It
  // leaves by an exception that callers can catch as std::logic_error.
  [[noreturn]] static void NotSupported();
  // The null check must stay ahead of IsReady: an ad pointer is empty until an ad object is
  // assigned to it, and the short circuit turns that into false.
  bool Ready(const std::shared_ptr<platform::ads::ISecondaryAd>& ad) const {
    return isInitialized_ && ad && ad->IsReady();
  }
  void OnInitialized();
  std::shared_ptr<platform::ads::ISecondaryAd> SetUp(AdType type, const std::string& unitId);
  void Availability(AdType type);
  void LoadLater(AdType type);
  std::shared_ptr<platform::ads::ISecondaryAd> AdOf(AdType type) const;
  engine::Task<ShownAdResult> Show(AdType type, const std::string& method, std::string placement);
  void SetAdResult(AdResult result, AdInfo info);
  double FallbackRevenue(AdType type, const std::optional<double>& reported) const;
  void OnImpression(const platform::ads::AdDetails& impression);

  std::shared_ptr<AdsConfigs> configs_;
  std::shared_ptr<Device::ResettableDeviceId> deviceId_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<platform::ads::ISecondaryAdNetwork> network_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  // Stays false after a failed initialisation, which keeps Ready false for both ad types.
  bool isInitialized_ = false;
  bool subscribed_ = false;
  // Holds at most one entry for an ad type. LoadedAdsInfo hands it out by reference, so a caller
  // sees later changes and should copy what it wants to keep.
  std::map<AdType, AdInfo> loaded_;
  std::map<AdType, UtcTime> adsShowElapsedTime_;
  PendingAdShow pendingShow_;
  std::string lastPlacement_;
  std::shared_ptr<platform::ads::ISecondaryAd> interstitialAd_;
  std::shared_ptr<platform::ads::ISecondaryAd> rewardedAd_;
  std::vector<std::function<void()>> initialized_;
};

}  // namespace Corvath::Ads
