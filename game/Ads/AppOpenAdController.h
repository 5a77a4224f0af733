/*
 * Holds the rules and state for offering a break on return from the background. Callers see
 * start-up, the active test and the time the cooldown counts from; pause events and signals drive
 * the private steps from OnApplicationPause to OnBreakFinished. Those steps share the redirect
 * flag, two timestamps and the pending check, kept in memory by this object.
 */
#pragma once

#include <memory>
#include <vector>

#include "ads/Advertiser/AdsInfoProvider.h"
#include "ads/Advertiser/IAdDisabler.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "game/Ads/AdBreakConfigs.h"
#include "game/Ads/AdBreakRunner.h"
#include "game/Ads/AdBreakServices.h"

namespace Game::Ads {

// Offers an ad break when the player comes back after the game was long enough in the background. Returns
// the game caused itself (its own ads, an ad click, the store review, a purchase) do not count.
class AppOpenAdController final : public engine::IInitializable,
                                  public std::enable_shared_from_this<AppOpenAdController> {
 public:
  // Seconds between the return and the check, which leaves room for redirect signals that arrive
  // late.
  static constexpr float ReturnCheckDelaySeconds = 0.3f;
  // Gap in seconds that must be exceeded after an interstitial or a rewarded ad; exactly 5 is
  // still too short.
  static constexpr double minTimeAfterLastAdAnyType = 5.0;

  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<AppOpenAdConfigs>,
                                     std::shared_ptr<Corvath::Ads::IAdDisabler>,
                                     std::shared_ptr<Corvath::Ads::IAdsInfoProvider>,
                                     std::shared_ptr<Corvath::Ui::UiBuilder>, std::shared_ptr<IAdLevelState>,
                                     std::shared_ptr<AdBreakRunner>, std::shared_ptr<AdBreakRewardProvider>,
                                     std::shared_ptr<Corvath::Utils::IApplicationEventsTracker>,
                                     std::shared_ptr<platform::notifications::IDeviceClock>>;
  AppOpenAdController(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<AppOpenAdConfigs> configs,
                      std::shared_ptr<Corvath::Ads::IAdDisabler> disabler,
                      std::shared_ptr<Corvath::Ads::IAdsInfoProvider> history,
                      std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<IAdLevelState> levels,
                      std::shared_ptr<AdBreakRunner> runner, std::shared_ptr<AdBreakRewardProvider> rewards,
                      std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
                      std::shared_ptr<platform::notifications::IDeviceClock> clock);
  ~AppOpenAdController() override;

  // Meant to run once: a second call would overwrite pauseSubscription_, and the destructor could
  // release just the later id.
  void Initialize() override;

  bool IsActive() const { return Config().IsEnabled && !disabler_->ShouldDisableAds(); }
  AdBreakClock::Time LastAppOpenInterstitialTime() const { return lastAppOpenInterstitialTime_; }

 private:
  // Read through configs_ at every use, so a changed config applies from the next check on.
  const AppOpenAdConfig& Config() const { return configs_->AppOpenAdConfig; }
  // Defined in the .cpp, so it can be instantiated there alone.
  template <class TSignal>
  void MarkRedirect(const char* log = nullptr);
  void OnRewardedAdWatched();
  void OnApplicationPause(bool paused);
  void ProcessApplicationPause();
  void TryShowBreak();
  void OnBreakFinished(Corvath::Ads::AdResult result);
  double SecondsSinceLast(Corvath::Ads::AdType type) const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<AppOpenAdConfigs> configs_;
  std::shared_ptr<Corvath::Ads::IAdDisabler> disabler_;
  std::shared_ptr<Corvath::Ads::IAdsInfoProvider> history_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<IAdLevelState> levels_;
  std::shared_ptr<AdBreakRunner> runner_;
  std::shared_ptr<AdBreakRewardProvider> rewards_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  AdBreakClock clock_;
  Corvath::Utils::IApplicationEventsTracker::SubscriptionId pauseSubscription_ = 0;
  std::vector<engine::Subscription> subscriptions_;
  // Start of the cooldown, not strictly the time of an ad: OnRewardedAdWatched moves it too, even
  // into the future when the addition is large enough.
  AdBreakClock::Time lastAppOpenInterstitialTime_ = AdBreakClock::Earliest;
  AdBreakClock::Time pauseEnabledTime_ = AdBreakClock::Earliest;
  // Stays set until a check finds it while the controller is active.
  bool isRedirectedFromGame_ = false;
  // At most one check waits here, because OnApplicationPause kills the old one first.
  engine::Tween pendingCheck_;
};

}  // namespace Game::Ads
