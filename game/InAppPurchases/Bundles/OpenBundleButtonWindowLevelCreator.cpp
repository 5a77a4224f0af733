/*
 * Turns level, bundle and home signals into one in-level bundle button. Start signals go through a
 * delayed routine, while restarts and bundle ends call CreateWindow directly, which works out
 * store, bundle and placement afresh on each call. The handlers share delayed_, which holds the
 * handle of the pending routine. Nothing reacts until Initialize has subscribed.
 */
#include "game/InAppPurchases/Bundles/OpenBundleButtonWindowLevelCreator.h"

#include "game/InAppPurchases/Bundles/Views/BundleButton.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {

OpenBundleButtonWindowLevelCreator::OpenBundleButtonWindowLevelCreator(
    std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<OpenBundleButtonPlacementDetector> detector,
    std::shared_ptr<IapBundlesController> controller, std::shared_ptr<IBundleOfferWindows> windows,
    std::shared_ptr<IIapStore> store, std::shared_ptr<IapBundleProductsSettings> settings,
    std::shared_ptr<IChallengesLevelProvider> challenges, std::shared_ptr<Corvath::Utils::IRoutineProvider> routines)
    : signals_(std::move(signals)),
      detector_(std::move(detector)),
      controller_(std::move(controller)),
      windows_(std::move(windows)),
      store_(std::move(store)),
      settings_(std::move(settings)),
      challenges_(std::move(challenges)),
      routines_(std::move(routines)) {}

// A routine still waiting would resume into CreateWindow on a destroyed object, so it is stopped
// while routines_ is still alive.
OpenBundleButtonWindowLevelCreator::~OpenBundleButtonWindowLevelCreator() {
  if (delayed_) routines_->StopRoutine(*delayed_);
}

void OpenBundleButtonWindowLevelCreator::Initialize() {
  engine::SignalBus& signals = *signals_;
  subscriptions_.push_back(signals.Subscribe<LevelStarted>([this] {
    if (!NonTimeAttackChallengeRuns()) CreateAfterDelay();
  }));
  subscriptions_.push_back(signals.Subscribe<LevelRestarted>([this] {
    if (!NonTimeAttackChallengeRuns()) CreateWindow();
  }));
  subscriptions_.push_back(signals.Subscribe<BundleOfferStarted>([this] {
    if (windows_->IsLevelProgressWindowOpen()) CreateAfterDelay();
  }));
  // After an end the button shows the next running bundle of any category; none left closes it.
  subscriptions_.push_back(signals.Subscribe<BundleOfferEnded>([this] {
    if (windows_->FindButtonWindow() != nullptr) CreateWindow();
  }));
  subscriptions_.push_back(signals.Subscribe<SwitchingToHome>([this] { CloseWindow(); }));
  subscriptions_.push_back(signals.Subscribe<LevelCompleting>([this] { CloseWindow(); }));
  subscriptions_.push_back(signals.Subscribe<LevelCompleted>([this] { CloseWindow(); }));
  subscriptions_.push_back(signals.Subscribe<LevelFailing>([this] { CloseWindow(); }));
}

// An active challenge mode without a current challenge also returns true, so the button is held
// back then too.
bool OpenBundleButtonWindowLevelCreator::NonTimeAttackChallengeRuns() const {
  if (!challenges_->Active()) return false;
  const auto current = challenges_->CurrentChallenge();
  return !current || !current->IsTimeAttack;
}

// A new request replaces the waiting one: with signals at 0 s and 0.6 s, creation runs once, at
// about 1.6 s.
void OpenBundleButtonWindowLevelCreator::CreateAfterDelay() {
  if (delayed_) routines_->StopRoutine(*delayed_);
  delayed_ = routines_->StartRoutine(DelayedCreation());
}

engine::Routine OpenBundleButtonWindowLevelCreator::DelayedCreation() {
  co_yield engine::WaitForSecondsRealtime{PlacementDelaySeconds};
  // Cleared before CreateWindow, which may call CloseWindow; that would otherwise stop the very
  // routine that is running.
  delayed_.reset();
  CreateWindow();
}

// The order of StartedBundles decides which bundle wins, and bundles without settings are skipped.
// The returned pointer carries no ownership.
const IapBundleProduct* OpenBundleButtonWindowLevelCreator::FirstShownBundle() const {
  for (const auto& bundle : controller_->StartedBundles()) {
    if (settings_->GetSettings(bundle->Id()) != nullptr) return bundle.get();
  }
  return nullptr;
}

void OpenBundleButtonWindowLevelCreator::CreateWindow() {
  BundleButtonWindow* window = windows_->FindButtonWindow();
  if (!store_->IsInitialized()) {
    signals_->Fire(CheckConnection{});
    return CloseWindow();
  }
  const IapBundleProduct* bundle = FirstShownBundle();
  if (bundle == nullptr) return CloseWindow();
  const std::optional<ChosenPlacement> placement = detector_->GetPlacementOnLevel();
  // Without a free corner an existing window is only hidden, so a later call can place and show it
  // again.
  if (!placement) {
    if (window != nullptr) window->HideButton();
    return;
  }
  // Created only once a bundle and a placement are known, so the early exits above never open a
  // new window.
  if (window == nullptr) window = &windows_->CreateButtonWindow();
  // FirstShownBundle has already checked that this bundle's settings are not null.
  const IapBundleProductSettings& look = *settings_->GetSettings(bundle->Id());
  window->UpdateButtonPos(placement->Position);
  window->Setup(look.BundleButtonSprite, look.BundleButtonSpriteShine, bundle->Id());
  window->ShowButton();
}

// Also cancels a pending creation, or a level ending within the first second would still get its
// button afterwards.
void OpenBundleButtonWindowLevelCreator::CloseWindow() {
  if (delayed_) {
    routines_->StopRoutine(*delayed_);
    delayed_.reset();
  }
  if (BundleButtonWindow* window = windows_->FindButtonWindow()) window->Close();
}

}  // namespace Game::InAppPurchases
