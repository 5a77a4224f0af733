#include "game/InAppPurchases/Bundles/Views/BundleButton.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "game/InAppPurchases/Bundles/Views/BundleViews.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {

std::string BundleButtonTimerText(int secondsLeft, const std::string& format) {
  const int days = secondsLeft / 86400;
  const int hours = secondsLeft % 86400 / 3600;
  const int minutes = secondsLeft % 3600 / 60;
  const int seconds = secondsLeft % 60;
  if (days >= 1) return FillBundleFormat(format, {BundleTimerDigits(days), BundleTimerDigits(hours), BundleTimerDigits(minutes)});
  return FillBundleFormat(format, {BundleTimerDigits(hours), BundleTimerDigits(minutes), BundleTimerDigits(seconds)});
}

void BundleButton::Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IapBundlesController> controller,
                          std::shared_ptr<IapBundleProductsSettings> settings) {
  signals_ = std::move(signals);
  controller_ = std::move(controller);
  settings_ = std::move(settings);
}

void BundleButton::Start() {
  // After an end the next running bundle of any category shows; none left hides the button.
  subscriptions_.push_back(signals_->Subscribe<BundleOfferEnded>([this] { UpdateHomeButton(); }));
  subscriptions_.push_back(signals_->Subscribe<SwitchingToHome>([this] { UpdateHomeButton(); }));
  if (!parts_.needInitFromStart) return;
  if (controller_->IsInitialized()) {
    UpdateHomeButton();
  } else {
    HideButton();
    initialized_ = signals_->Subscribe<IapBundlesInitialized>([this] { UpdateHomeButton(); });
  }
}

void BundleButton::UpdateHomeButton() {
  initialized_.Reset();
  const auto& started = controller_->StartedBundles();
  if (started.empty()) {
    engine::Log::Info("HomeWindow BundleButton UpdateHomeButton: no running bundle");
    HideButton();
    return;
  }
  const std::string id = started.front()->Id();
  // Ignoring case, as the in-level button finds it.
  const IapBundleProductSettings* look = settings_->GetSettings(id);
  if (look == nullptr) {
    engine::Log::Info("HomeWindow BundleButton UpdateHomeButton: no settings for " + id);
    HideButton();
    return;
  }
  engine::Log::Info("HomeWindow BundleButton UpdateHomeButton: " + id);
  Setup(look->BundleButtonSprite, look->BundleButtonSpriteShine, id);
  ShowButton();
}

void BundleButton::Setup(const std::string& iconSprite, const std::string& shineSprite, const std::string& bundleId) {
  if (parts_.icon != nullptr && !iconSprite.empty()) parts_.icon->SetSprite(iconSprite);
  if (parts_.shine != nullptr && !shineSprite.empty()) parts_.shine->SetSprite(shineSprite);
  bundleId_ = bundleId;
  timer_ = controller_->TimerOf(bundleId);
}

void BundleButton::ShowButton() {
  if (parts_.button != nullptr) parts_.button->SetActive(true);
}

void BundleButton::HideButton() {
  if (parts_.button != nullptr) parts_.button->SetActive(false);
}

void BundleButton::OpenBundle() {
  if (!bundleId_.empty()) signals_->Fire(ShowBundleOffer{bundleId_});
}

void BundleButton::Update() {
  if (!timer_ || parts_.timerText == nullptr) return;
  const int left = timer_->SecondsLeft();
  if (left >= 0) parts_.timerText->SetText(BundleButtonTimerText(left, parts_.timerFormat));
}

void BundleButton::OnDestroy() {
  subscriptions_.clear();
  initialized_.Reset();
}

}  // namespace Game::InAppPurchases
