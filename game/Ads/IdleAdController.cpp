/*
 * Counts time without touch and offers an ad break when the count runs out. Initialize waits for
 * the first home start, then creates a listener object whose input events restart the idle timer.
 * When the timer fires, TryShowIdleAd either re-arms it or starts the runner, and OnBreakFinished
 * leads to a cooldown or a new idle count. Both timers need the listener, so before it exists
 * nothing is timed. Pausing stops them, and resuming works out from the clock which one to start.
 */
#include "game/Ads/IdleAdController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/World.h"
#include "engine/tweens/Tweens.h"
#include "game/Ads/AdBreakWindow.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Ads {
namespace {
const char* Text(bool value) { return value ? "True" : "False"; }
}  // namespace

void IdleAdInputListener::Update() {
  const engine::Input* input = engine::Input::CurrentOrNull();
  if (input == nullptr) return;
  // The second test catches a tap that is already released by the time this frame looks.
  if (input->State().PointerHeld() || input->State().PointerPressedThisFrame()) onInput_.Invoke();
}

IdleAdController::IdleAdController(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IdleAdConfigs> configs,
                                   std::shared_ptr<Corvath::Ads::IAdDisabler> disabler,
                                   std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
                                   std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                                   std::shared_ptr<IAdLevelState> levels, std::shared_ptr<AdBreakRunner> runner,
                                   std::shared_ptr<AdBreakRewardProvider> rewards,
                                   std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
                                   std::shared_ptr<platform::notifications::IDeviceClock> clock)
    : signalBus_(std::move(signalBus)),
      configs_(std::move(configs)),
      disabler_(std::move(disabler)),
      advertiser_(std::move(advertiser)),
      windows_(std::move(windows)),
      levels_(std::move(levels)),
      runner_(std::move(runner)),
      rewards_(std::move(rewards)),
      applicationEvents_(std::move(applicationEvents)),
      clock_(std::move(clock)) {}

IdleAdController::~IdleAdController() {
  if (pauseSubscription_ != 0) applicationEvents_->UnsubscribeApplicationPause(pauseSubscription_);
}

void IdleAdController::Initialize() {
  // Only the first home start creates the listener.
  homeInitialized_ = signalBus_->Subscribe<HomeInitialized>([this] {
    engine::Tweens::DelayedCall(
        ListenerDelaySeconds,
        [weak = weak_from_this()] {
          if (auto self = weak.lock()) self->CreateListener();
        },
        true);
    homeInitialized_ = {};
  });
  pauseSubscription_ = applicationEvents_->SubscribeApplicationPause([weak = weak_from_this()](bool paused) {
    if (auto self = weak.lock()) self->OnApplicationPause(paused);
  });
}

void IdleAdController::CreateListener() {
  engine::GameObject& object = engine::GameObject::Create(IdleAdInputListener::ObjectName);
  // The timers are tied to this object, so it has to survive scene loads.
  engine::DontDestroyOnLoad(object);
  auto& listener = object.AddComponent<IdleAdInputListener>();
  listener.OnInput().AddListener([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->OnInputDetected();
  });
  // Must be set before ResetTimer, which does nothing while listener_ is empty.
  listener_ = engine::MakeWeak(&listener);
  ResetTimer();
  engine::Log::Info("[Idle Ad] Created input listener.");
}

// Runs action after the delay, with the tween bound to the listener and the controller held
// weakly. Needs a live listener_, which ResetTimer and StartCooldown test for before calling.
template <class F>
engine::Tween IdleAdController::OnListener(double seconds, F action) {
  return engine::Tweens::DelayedCall(
             static_cast<float>(seconds),
             [weak = weak_from_this(), action] {
               if (auto self = weak.lock()) action(*self);
             },
             true)
      .SetTarget(*listener_.Get());
}

void IdleAdController::ResetTimer() {
  if (!listener_) return;
  StopTimer();
  // Starts from the full idle time: with 30 seconds, a touch at 20 moves the attempt to 50.
  idleTimer_ = OnListener(Config().IdleAdTimer(), [](IdleAdController& self) { self.TryShowIdleAd(); });
}

void IdleAdController::OnInputDetected() {
  // During a cooldown the idle timer stays off, since the cooldown's end starts it, and during a
  // break a touch must not arm a second attempt.
  if (IsActive() && IsCooldownPassed() && !isTryingToShowAd_) ResetTimer();
}

bool IdleAdController::IsCooldownPassed() const {
  return Config().CooldownSeconds <= 0 || clock_.SecondsSince(lastAdTime_) >= Config().CooldownSeconds;
}

bool IdleAdController::IsLevelConditionPassed() const { return levels_->Read().OverallLevel() >= Config().MinLevel; }

bool IdleAdController::IsAdsAvailable() const {
  // Asks about the same kind of ad that TryShowIdleAd tells the runner to use.
  return Config().UseAppOpenAds ? advertiser_->IsAppOpenAdReady() : advertiser_->IsInterstitialAdReady();
}

void IdleAdController::TryShowIdleAd() {
  isTryingToShowAd_ = true;
  if (!IsActive()) {
    // No timer is started here; once the controller is active again, a touch or a resume can do
    // it.
    isTryingToShowAd_ = false;
    return;
  }
  if (!IsLevelConditionPassed() || !IsCooldownPassed() || AdBreakBlockingWindows::AnyOpen(*windows_) ||
      !IsAdsAvailable()) {
    // A failed condition costs a full new idle period before the next attempt.
    ResetTimer();
    isTryingToShowAd_ = false;
    return;
  }
  engine::Log::Info("[Idle Ad] TryShowIdleAd. CreateWindow.");
  // isTryingToShowAd_ stays set from here until OnBreakFinished, which keeps touches and resumes
  // from starting timers while the break runs.
  runner_->Run({.createdLog = "Idle Ad OnAdBreakWindowCreated ",
                .placementSuffix = "IdleAd",
                .useAppOpenAds = Config().UseAppOpenAds,
                .rewardAmount = Config().RewardAmount,
                .rewardType = Config().RewardType,
                .fireClose = [signalBus = signalBus_] { signalBus->Fire<CloseIdleAdWindow>(); },
                .finished = [weak = weak_from_this()](Corvath::Ads::AdResult result) {
                  if (auto self = weak.lock()) self->OnBreakFinished(result);
                }});
}

void IdleAdController::OnBreakFinished(Corvath::Ads::AdResult result) {
  if (result == Corvath::Ads::AdResult::Watched) {
    // Set before the cooldown starts, so that a resume during it can work out what is left.
    lastAdTime_ = clock_.Now();
    engine::Log::Info("[Idle Ad] TryShowIdleAd. Ad shown. lastAdTime = " + AdBreakClock::Describe(lastAdTime_));
    rewards_->ProvidePlayerReward(AdBreakType::IdleAd, Config().RewardAmount);
    StartCooldown(Config().CooldownSeconds);
  } else {
    // An unwatched break starts no cooldown and gives no reward; the idle count just begins again.
    ResetTimer();
    engine::Log::Info("[Idle Ad] Ad shown bun not watched.");
  }
  isTryingToShowAd_ = false;
}

// Takes the seconds to wait, which after a resume is the rest and not the configured length.
void IdleAdController::StartCooldown(double seconds) {
  if (!listener_) return;
  cooldown_.Kill();
  engine::Log::Info("[Idle Ad] Started cooldown timer. cooldown = " + std::to_string(seconds));
  cooldown_ = OnListener(seconds, [seconds](IdleAdController& self) {
    engine::Log::Info("[Idle Ad] Ended cooldown timer. cooldown = " + std::to_string(seconds) +
                      ", last ad time = " + AdBreakClock::Describe(self.lastAdTime_));
    self.cooldown_ = {};
    self.ResetTimer();
  });
}

void IdleAdController::OnApplicationPause(bool paused) {
  if (!IsActive()) {
    engine::Log::Info(std::string("[Idle Ad] IdleAdController is not active. ") +
                      "is enabled idle ad = " + Text(Config().IsEnabled) +
                      ", ShouldDisableAds = " + Text(disabler_->ShouldDisableAds()));
    return;
  }
  if (paused) {
    // Timers are dropped, not suspended; the resume branch below rebuilds the right one from the
    // clock.
    engine::Log::Info("[Idle Ad] IdleAdController pause, stop timer.");
    if (listener_) cooldown_.Kill();
    StopTimer();
    return;
  }
  if (isTryingToShowAd_) return;
  if (!listener_ || IsCooldownPassed()) {
    engine::Log::Info("[Idle Ad] IdleAdController unpause, reset timer.");
    ResetTimer();
    return;
  }
  // Time away counts towards the cooldown: with 120 configured and the last watched ad 50 seconds
  // ago, 70 remain.
  const double left = Config().CooldownSeconds - clock_.SecondsSince(lastAdTime_);
  engine::Log::Info("[Idle Ad] OnApplicationPause. Controller on cooldown. cooldown = " +
                    std::to_string(Config().CooldownSeconds) + ". last ad time = " +
                    AdBreakClock::Describe(lastAdTime_) + "time left = " + std::to_string(left));
  StartCooldown(left);
}

}  // namespace Game::Ads
