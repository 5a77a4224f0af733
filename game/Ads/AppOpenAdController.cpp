/*
 * Decides, when the player returns to the game, whether to offer an ad break, hands the break to
 * the runner and pays the reward. A pause stores the time; the return schedules a delayed check of
 * the active state, the redirect flag, the time away, the gap since other ads, and last the level,
 * cooldown and blocking windows. Signals change the same state from the side: several set the
 * redirect flag, and a watched rewarded ad moves the cooldown, which a watched break restarts.
 * Initialize has to run first, on an object already owned by a shared_ptr, since callbacks reach
 * it through weak_from_this.
 */
#include "game/Ads/AppOpenAdController.h"

#include <chrono>
#include <string>

#include "ads/Advertiser/AdSignals.h"
#include "engine/core/Log.h"
#include "engine/tweens/Tweens.h"
#include "game/Ads/AdBreakWindow.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Ads {
namespace {
const char* Text(bool value) { return value ? "True" : "False"; }
std::string Number(double value) { return std::to_string(value); }
}  // namespace

AppOpenAdController::AppOpenAdController(std::shared_ptr<engine::SignalBus> signalBus,
                                         std::shared_ptr<AppOpenAdConfigs> configs,
                                         std::shared_ptr<Corvath::Ads::IAdDisabler> disabler,
                                         std::shared_ptr<Corvath::Ads::IAdsInfoProvider> history,
                                         std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                                         std::shared_ptr<IAdLevelState> levels, std::shared_ptr<AdBreakRunner> runner,
                                         std::shared_ptr<AdBreakRewardProvider> rewards,
                                         std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
                                         std::shared_ptr<platform::notifications::IDeviceClock> clock)
    : signalBus_(std::move(signalBus)),
      configs_(std::move(configs)),
      disabler_(std::move(disabler)),
      history_(std::move(history)),
      windows_(std::move(windows)),
      levels_(std::move(levels)),
      runner_(std::move(runner)),
      rewards_(std::move(rewards)),
      applicationEvents_(std::move(applicationEvents)),
      clock_(std::move(clock)) {}

AppOpenAdController::~AppOpenAdController() {
  // Zero means Initialize never subscribed, so there is nothing to undo.
  if (pauseSubscription_ != 0) applicationEvents_->UnsubscribeApplicationPause(pauseSubscription_);
}

// Subscribes a handler that sets the redirect flag when TSignal fires. The handler keeps the log
// pointer, not a copy of the text, so callers pass string literals, or null for a silent mark.
template <class TSignal>
void AppOpenAdController::MarkRedirect(const char* log) {
  subscriptions_.push_back(signalBus_->Subscribe<TSignal>([this, log] {
    isRedirectedFromGame_ = true;
    if (log != nullptr) engine::Log::Info(log);
  }));
}

void AppOpenAdController::Initialize() {
  MarkRedirect<RateUsWindowHighRatingPressed>(
      "<color=blue>App Open OnRateUsWindowHighRatingPressed RedirectedFromGame</color>");
  // The weak pointer turns a pause event that comes after the controller's end into a no-op, and
  // the lock keeps the controller alive while the handler runs.
  pauseSubscription_ = applicationEvents_->SubscribeApplicationPause([weak = weak_from_this()](bool paused) {
    if (auto self = weak.lock()) self->OnApplicationPause(paused);
  });
  MarkRedirect<Corvath::Ads::AdClicked>();
  MarkRedirect<Corvath::Ads::AdDisplayed>();
  // An app-open ad sends the game to the background too, the break's own among them.
  MarkRedirect<Corvath::Ads::AppOpenAdDisplayed>();
  subscriptions_.push_back(signalBus_->Subscribe<Corvath::Ads::RewardedAdWatched>([this] { OnRewardedAdWatched(); }));
  MarkRedirect<InitiatedPurchaseRequest>("<color=blue>App Open OnInitiatedPurchaseRequest RedirectedFromGame</color>");
}

// Pushes the next break further away after a rewarded ad. With a cooldown of 300 and an addition
// of 60, a break 100 seconds ago leaves 260 seconds to wait instead of 200. If the last one was
// 400 seconds ago, the stored time becomes now minus 240, which leaves 60. A cooldown of zero or
// less still skips the wait in TryShowBreak.
void AppOpenAdController::OnRewardedAdWatched() {
  if (!IsActive()) {
    engine::Log::Info("App Open OnRewardedAdWatched skipped");
    return;
  }
  const AdBreakClock::Time copy = lastAppOpenInterstitialTime_;
  const double elapsed = clock_.SecondsSince(lastAppOpenInterstitialTime_);
  if (elapsed < Config().CooldownSeconds) {
    lastAppOpenInterstitialTime_ = AdBreakClock::Plus(lastAppOpenInterstitialTime_, Config().AddCooldownOnRewardedSec);
  } else {
    // The cooldown then ends AddCooldownOnRewardedSec from now.
    lastAppOpenInterstitialTime_ =
        AdBreakClock::Plus(clock_.Now(), Config().AddCooldownOnRewardedSec - Config().CooldownSeconds);
  }
  engine::Log::Info("App Open Interstitial OnRewardedAdWatched copyOfLastAppOpenInterTime = " +
                    AdBreakClock::Describe(copy) + ", lastAppOpenInterstitialTime = " +
                    AdBreakClock::Describe(lastAppOpenInterstitialTime_) +
                    ", AddCooldownOnRewardedSec = " + std::to_string(Config().AddCooldownOnRewardedSec));
}

void AppOpenAdController::OnApplicationPause(bool paused) {
  // Both directions drop a check still waiting, so leaving again within the 0.3 seconds cancels it
  // and a repeated return starts the delay anew.
  pendingCheck_.Kill();
  if (paused) {
    pauseEnabledTime_ = clock_.Now();
    engine::Log::Info("App Open OnApplicationPause app paused");
    return;
  }
  // The redirect flag is read when the check runs, not at the moment of return, so a signal
  // arriving during the delay still counts.
  pendingCheck_ = engine::Tweens::DelayedCall(
      ReturnCheckDelaySeconds,
      [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->ProcessApplicationPause();
      },
      true);
}

double AppOpenAdController::SecondsSinceLast(Corvath::Ads::AdType type) const {
  return std::chrono::duration<double>(history_->TimeSinceLastAdWatched(type)).count();
}

void AppOpenAdController::ProcessApplicationPause() {
  if (!IsActive()) {
    engine::Log::Info("App Open OnApplicationPause app open ad is not enabled or ads are disabled");
    return;
  }
  // One mark, or several before the same check, uses up one return: the flag is cleared here and
  // the next return is judged normally. The exit above leaves it set, so a mark made while
  // inactive waits for the first active check.
  if (isRedirectedFromGame_) {
    engine::Log::Info(
        "App Open OnApplicationPause player previously was redirected from game, app open ad will not be activated");
    isRedirectedFromGame_ = false;
    return;
  }
  // Measured when the check runs, so the delay counts too: with a minimum of 30, about 29.8
  // seconds away plus 0.3 gives 30.1 and passes.
  const double background = clock_.SecondsSince(pauseEnabledTime_);
  engine::Log::Info("App Open OnApplicationPause pause time = " + Number(background) +
                    ", AppBackgroundMinTime = " + std::to_string(Config().AppBackgroundMinTime) +
                    ", TimeSinceLastAdWatched (sec) = " +
                    Number(std::chrono::duration<double>(history_->TimeSinceLastAdWatched()).count()));
  if (background < Config().AppBackgroundMinTime) return;
  const double sinceInterstitial = SecondsSinceLast(Corvath::Ads::AdType::Interstitial);
  const double sinceRewarded = SecondsSinceLast(Corvath::Ads::AdType::Rewarded);
  engine::Log::Info("App Open OnApplicationPause timeSinceLastInter = " + Number(sinceInterstitial) +
                    ", timeSinceLastRewarded = " + Number(sinceRewarded) +
                    ", minTimeAfterLastAdAnyType = " + Number(minTimeAfterLastAdAnyType));
  // Both gaps must be strictly greater than 5 seconds. An interstitial 40 seconds ago and a
  // rewarded ad 3 seconds ago stop the break here.
  if (sinceInterstitial > minTimeAfterLastAdAnyType && sinceRewarded > minTimeAfterLastAdAnyType) TryShowBreak();
}

// Evaluates level, cooldown and windows before deciding, so the log shows all three results even
// when the first already fails.
void AppOpenAdController::TryShowBreak() {
  const int overall = levels_->Read().OverallLevel();
  const bool levelPassed = overall >= Config().MinOverallLevel;
  const double sinceLast = clock_.SecondsSince(lastAppOpenInterstitialTime_);
  const bool cooldownPassed = Config().CooldownSeconds <= 0 || sinceLast >= Config().CooldownSeconds;
  const bool blocked = AdBreakBlockingWindows::AnyOpen(*windows_);
  engine::Log::Info(std::string("App Open Interstitial TryShowInterstitial IsLevelConditionPassed=") +
                    Text(levelPassed) + ", IsCooldownPassed=" + Text(cooldownPassed) +
                    ", !HasAnyBlockingWindowsOpened=" + Text(!blocked) + ", isRedirectedFromGame=" +
                    Text(isRedirectedFromGame_));
  engine::Log::Info("App Open Interstitial overall lvl = " + std::to_string(overall) +
                    ", config min overall lvl = " + std::to_string(Config().MinOverallLevel));
  engine::Log::Info("App Open Interstitial Now = " + AdBreakClock::Describe(clock_.Now()) +
                    ", lastAppOpenInterstitialTime = " + AdBreakClock::Describe(lastAppOpenInterstitialTime_) +
                    ", TotalSeconds = " + Number(sinceLast));
  if (!levelPassed || !cooldownPassed || blocked) return;
  // The outcome comes back through finished. fireClose captures the bus rather than the
  // controller, so the close signal can still be sent after the controller is gone.
  runner_->Run({.createdLog = "App Open OnAdBreakWindowCreated",
                .placementSuffix = "AppOpenAd",
                .useAppOpenAds = Config().UseAppOpenAds,
                .rewardAmount = Config().RewardAmount,
                .rewardType = Config().RewardType,
                .fireClose = [signalBus = signalBus_] { signalBus->Fire<CloseAppOpenAdProposalWindow>(); },
                .finished = [weak = weak_from_this()](Corvath::Ads::AdResult result) {
                  if (auto self = weak.lock()) self->OnBreakFinished(result);
                }});
}

void AppOpenAdController::OnBreakFinished(Corvath::Ads::AdResult result) {
  // Other results leave the cooldown and the reward alone, so the next return that passes the
  // checks can offer a break again.
  if (result != Corvath::Ads::AdResult::Watched) {
    engine::Log::Info("App Open Interstitial ad is not watched");
    return;
  }
  lastAppOpenInterstitialTime_ = clock_.Now();
  engine::Log::Info("App Open Interstitial AdWatchResult.Watched lastAppOpenInterstitialTime = " +
                    AdBreakClock::Describe(lastAppOpenInterstitialTime_) + " -> giving reward");
  rewards_->ProvidePlayerReward(AdBreakType::AppOpen, Config().RewardAmount);
}

}  // namespace Game::Ads
