/*
 * Pairs a small component that reports touches with the controller that times them. The listener
 * knows nothing of ads; the controller subscribes to its event, hangs both timers on its object
 * and reaches it through a weak reference. Once the listener exists, the controller moves between
 * idle count, break and cooldown, guided by isTryingToShowAd_ and lastAdTime_.
 */
#pragma once

#include <memory>
#include <vector>

#include "ads/Advertiser/IAdDisabler.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "engine/di/IInitializable.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/UiEvent.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "game/Ads/AdBreakConfigs.h"
#include "game/Ads/AdBreakRunner.h"
#include "game/Ads/AdBreakServices.h"

namespace Game::Ads {

// Raises OnInput in every frame in which the primary pointer is down; the idle break's timers run on its
// object and stop with it.
class IdleAdInputListener final : public engine::Component {
 public:
  static constexpr const char* ObjectName = "IdleAdInputListener";
  engine::UiEvent<>& OnInput() { return onInput_; }

 protected:
  void Update() override;

 private:
  engine::UiEvent<> onInput_;
};

// Offers an ad break after a while without touch: the break's window, an app-open ad (or an interstitial)
// and the configured reward when it was watched; a cooldown after each watched break.
class IdleAdController final : public engine::IInitializable, public std::enable_shared_from_this<IdleAdController> {
 public:
  // Seconds between the first home start and the creation of the listener; no idle time is counted
  // before that.
  static constexpr float ListenerDelaySeconds = 1.0f;

  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<IdleAdConfigs>,
                                     std::shared_ptr<Corvath::Ads::IAdDisabler>,
                                     std::shared_ptr<Corvath::Ads::IAdvertiser>, std::shared_ptr<Corvath::Ui::UiBuilder>,
                                     std::shared_ptr<IAdLevelState>, std::shared_ptr<AdBreakRunner>,
                                     std::shared_ptr<AdBreakRewardProvider>,
                                     std::shared_ptr<Corvath::Utils::IApplicationEventsTracker>,
                                     std::shared_ptr<platform::notifications::IDeviceClock>>;
  IdleAdController(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IdleAdConfigs> configs,
                   std::shared_ptr<Corvath::Ads::IAdDisabler> disabler,
                   std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser, std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                   std::shared_ptr<IAdLevelState> levels, std::shared_ptr<AdBreakRunner> runner,
                   std::shared_ptr<AdBreakRewardProvider> rewards,
                   std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
                   std::shared_ptr<platform::notifications::IDeviceClock> clock);
  ~IdleAdController() override;

  // Has to be called once the object is owned by a shared_ptr, as its callbacks lock
  // weak_from_this and would otherwise find nothing.
  void Initialize() override;

  bool IsActive() const { return Config().IsEnabled && !disabler_->ShouldDisableAds(); }
  // True from the moment the idle timer fires, even while the conditions are being tested, until
  // the attempt is dropped or the break has finished.
  bool IsTryingToShowAd() const { return isTryingToShowAd_; }

 private:
  // Looked up anew on each call, so a timer already running keeps its old length while later ones
  // use changed settings.
  const IdleAdConfig& Config() const { return configs_->IdleAdConfig; }
  void CreateListener();
  void ResetTimer();
  // Leaves cooldown_ alone; the pause handler kills that one itself.
  void StopTimer() { idleTimer_.Kill(); }
  void OnInputDetected();
  bool IsCooldownPassed() const;
  bool IsLevelConditionPassed() const;
  bool IsAdsAvailable() const;
  void TryShowIdleAd();
  void OnBreakFinished(Corvath::Ads::AdResult result);
  void StartCooldown(double seconds);
  void OnApplicationPause(bool paused);
  template <class F>
  engine::Tween OnListener(double seconds, F action);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IdleAdConfigs> configs_;
  std::shared_ptr<Corvath::Ads::IAdDisabler> disabler_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<IAdLevelState> levels_;
  std::shared_ptr<AdBreakRunner> runner_;
  std::shared_ptr<AdBreakRewardProvider> rewards_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  AdBreakClock clock_;
  Corvath::Utils::IApplicationEventsTracker::SubscriptionId pauseSubscription_ = 0;
  engine::Subscription homeInitialized_;
  // Empty until CreateListener has run; the timer methods test it and do nothing without it.
  engine::WeakRef<IdleAdInputListener> listener_;
  // Time of the last watched break; unwatched ones leave it as it is.
  AdBreakClock::Time lastAdTime_ = AdBreakClock::Earliest;
  engine::Tween idleTimer_;
  // Covers the wait after a watched break, and its end starts idleTimer_.
  engine::Tween cooldown_;
  bool isTryingToShowAd_ = false;
};

}  // namespace Game::Ads
