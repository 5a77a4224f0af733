#pragma once

#include <memory>
#include <string>

#include "ads/Advertiser/AdCappingProvider.h"
#include "ads/Advertiser/AdMediatorProvider.h"
#include "ads/Advertiser/AdSignals.h"
#include "ads/Advertiser/AdsConfigs.h"
#include "ads/Advertiser/AdsInfoProvider.h"
#include "ads/Advertiser/IAdDisabler.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "engine/di/Injection.h"
#include "engine/di/Lazy.h"
#include "engine/signals/SignalBus.h"
#include "framework/sound/ISounds.h"
#include "platform/notifications/DeviceClock.h"

namespace Corvath::Ads {

// Sits between every caller and the mediation adapters: picks the adapter, applies the no-ads state, the
// switches and thresholds, the interstitial capping, mutes the game during a full-screen ad, records
// watched ads and fires the analytics signals. One full-screen ad at a time: a request while one shows is
// refused.
class Advertiser final : public IAdvertiser {
 public:
  static constexpr const char* DefaultMediator = AdMediatorProvider::DefaultMediator;

  using Inject =
      engine::Constructor<std::shared_ptr<IAdMediatorProvider>, std::shared_ptr<AdsConfigs>,
                          std::shared_ptr<engine::SignalBus>, engine::Lazy<Sound::ISounds>,
                          std::shared_ptr<IAdCappingProvider>, std::shared_ptr<IAdsInfoProvider>,
                          std::shared_ptr<IAdDisabler>, std::shared_ptr<platform::notifications::IDeviceClock>>;
  Advertiser(std::shared_ptr<IAdMediatorProvider> mediators, std::shared_ptr<AdsConfigs> configs,
             std::shared_ptr<engine::SignalBus> signals, engine::Lazy<Sound::ISounds> sounds,
             std::shared_ptr<IAdCappingProvider> capping, std::shared_ptr<IAdsInfoProvider> history,
             std::shared_ptr<IAdDisabler> disabler, std::shared_ptr<platform::notifications::IDeviceClock> clock)
      : mediators_(std::move(mediators)),
        configs_(std::move(configs)),
        signals_(std::move(signals)),
        sounds_(std::move(sounds)),
        capping_(std::move(capping)),
        history_(std::move(history)),
        disabler_(std::move(disabler)),
        clock_(std::move(clock)) {}

  bool IsRewardedAdReady() override;
  bool IsInterstitialAdReady() override;
  bool IsAppOpenAdReady() override;
  void HideBanner() override;
  AdRect GetBannerRect() override;
  void SetupMrec(float bottomEdgePxPosition) override;
  void HideMrec() override;
  AdRect GetMrecRect() override;

  bool IsBannerVisible() const override { return isBannerVisible_; }
  bool IsMrecVisible() const override { return isMrecVisible_; }
  void ShowBanner(const std::string& placement, int levelNumber) override;
  void ShowMrec(const std::string& placement, int levelNumber) override;
  engine::Task<ShownAdResult> ShowInterstitialAd(std::string placement, int levelNumber, std::string mode,
                                                 int sessionsCount) override;
  engine::Task<ShownAdResult> ShowRewardedAd(std::string placement) override;
  engine::Task<ShownAdResult> ShowAppOpenAd(std::string placement, bool useInterstitial) override;

  // The reason a refused request carries while another full-screen ad shows.
  static constexpr const char* AlreadyShowingReason = "Ad_already_showing";

  // The verdict of a rule and its key ("" when none).
  struct RuleVerdict {
    bool passes = true;
    std::string key;
  };
  RuleVerdict PlacementRule(const std::string& placement, int sessionsCount) const;
  RuleVerdict LevelRule(int levelNumber, const std::string& mode) const;

 private:
  std::shared_ptr<IAdMediator> Default() { return mediators_->GetMediator(std::string(DefaultMediator)); }
  bool AdsRemoved() const { return disabler_->ShouldDisableAds(); }
  static AdInfo LoadedInfo(const std::shared_ptr<IAdMediator>& mediator, AdType type);
  static std::string NameOf(const std::shared_ptr<IAdMediator>& mediator) {
    return mediator ? mediator->Name() : std::string();
  }
  // Runs an adapter's show muted and exactly once at a time; an error inside it is logged and answered
  // with NULL, and the sound always comes back.
  engine::Task<ShownAdResult> RunFullScreen(std::shared_ptr<IAdMediator> mediator, AdType type, std::string placement);
  // Shows unless refused, then arms the capping for a watched ad and fires the request's record.
  template <class Record>
  engine::Task<ShownAdResult> ShowAndRecord(std::shared_ptr<IAdMediator> mediator, AdType type, std::string placement,
                                            std::string refusal, Record watched);
  std::string RefusalOfInterstitial(const std::shared_ptr<IAdMediator>& mediator, const std::string& placement,
                                    int levelNumber, const std::string& mode, int sessionsCount);
  double SecondsSince(UtcTime start) const;

  std::shared_ptr<IAdMediatorProvider> mediators_;
  std::shared_ptr<AdsConfigs> configs_;
  std::shared_ptr<engine::SignalBus> signals_;
  engine::Lazy<Sound::ISounds> sounds_;
  std::shared_ptr<IAdCappingProvider> capping_;
  std::shared_ptr<IAdsInfoProvider> history_;
  std::shared_ptr<IAdDisabler> disabler_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  bool isBannerVisible_ = false;
  bool isMrecVisible_ = false;
  bool fullScreenShowing_ = false;
};

}  // namespace Corvath::Ads
