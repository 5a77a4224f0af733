/*
 * Drives the bundle button of the home screen and the one shown inside a level through one shared
 * BundleButtonFace, which holds the parts, the shown bundle's id and its timer. Start either fills
 * the button at once or hides it until the bundles are initialized, and both paths meet in
 * UpdateHomeButton, which has ShowFirstRunning pick the bundle. Setup stores id and timer, Tick
 * rewrites the count-down on each Update, and OpenBundle fires ShowBundleOffer with the stored id.
 * Inject has to come before Start, which already uses the signal bus.
 */
#include "game/InAppPurchases/Bundles/Views/BundleButton.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/InAppPurchases/Bundles/Views/BundleViews.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {

// One format serves both cases, as each passes three values. With "%s:%s:%s", 93784 seconds are 1
// day, 2 hours and 3 minutes and give "01:02:03", while 7384 seconds are 2 hours, 3 minutes and 4
// seconds and give "02:03:04".
std::string BundleButtonTimerText(int secondsLeft, const std::string& format) {
  const int days = secondsLeft / 86400;
  const int hours = secondsLeft % 86400 / 3600;
  const int minutes = secondsLeft % 3600 / 60;
  const int seconds = secondsLeft % 60;
  if (days >= 1) return FillBundleFormat(format, {BundleTimerDigits(days), BundleTimerDigits(hours), BundleTimerDigits(minutes)});
  return FillBundleFormat(format, {BundleTimerDigits(hours), BundleTimerDigits(minutes), BundleTimerDigits(seconds)});
}

void BundleButtonFace::Inject(std::shared_ptr<engine::SignalBus> signals,
                              std::shared_ptr<IapBundlesController> controller,
                              std::shared_ptr<IapBundleProductsSettings> settings) {
  signals_ = std::move(signals);
  controller_ = std::move(controller);
  settings_ = std::move(settings);
}

void BundleButtonFace::ShowFirstRunning(const std::string& logPrefix) {
  const auto& started = controller_->StartedBundles();
  if (started.empty()) {
    engine::Log::Info(logPrefix + ": no running bundle");
    Hide();
    return;
  }
  // Just the front of the started list is considered: if it has no settings the button hides, and
  // later bundles are not tried.
  const std::string id = started.front()->Id();
  const IapBundleProductSettings* look = settings_->GetSettings(id);
  if (look == nullptr) {
    engine::Log::Info(logPrefix + ": no settings for " + id);
    Hide();
    return;
  }
  engine::Log::Info(logPrefix + ": " + id);
  Setup(look->BundleButtonSprite, look->BundleButtonSpriteShine, id);
  Show();
}

void BundleButtonFace::Setup(const std::string& iconSprite, const std::string& shineSprite,
                             const std::string& bundleId) {
  // An empty sprite name keeps whatever image is already there.
  if (parts_.icon != nullptr && !iconSprite.empty()) parts_.icon->SetSprite(iconSprite);
  if (parts_.shine != nullptr && !shineSprite.empty()) parts_.shine->SetSprite(shineSprite);
  bundleId_ = bundleId;
  timer_ = controller_->TimerOf(bundleId);
  Tick();  // the count-down from the first frame shown
}

void BundleButtonFace::Show() {
  if (parts_.button != nullptr) parts_.button->SetActive(true);
}

// Changes the object's active state alone; bundleId_ and timer_ keep the last bundle.
void BundleButtonFace::Hide() {
  if (parts_.button != nullptr) parts_.button->SetActive(false);
}

void BundleButtonFace::OpenBundle() {
  if (!bundleId_.empty()) signals_->Fire(ShowBundleOffer{bundleId_});
}

void BundleButtonFace::Tick() {
  if (!timer_ || parts_.timerText == nullptr) return;
  const int left = timer_->SecondsLeft();
  // Once the time left is negative the last text stays.
  if (left >= 0) parts_.timerText->SetText(BundleButtonTimerText(left, parts_.timerFormat));
}

void BundleButton::Start() {
  engine::SignalBus& signals = face_.Signals();
  // After an end the next running bundle of any category shows; none left hides the button.
  subscriptions_.push_back(signals.Subscribe<BundleOfferEnded>([this] { UpdateHomeButton(); }));
  subscriptions_.push_back(signals.Subscribe<SwitchingToHome>([this] { UpdateHomeButton(); }));
  // The subscriptions above hold even with this flag off; the button is then filled by one of
  // those signals or a direct call.
  if (!face_.GetParts().needInitFromStart) return;
  if (face_.Controller().IsInitialized()) {
    UpdateHomeButton();
  } else {
    HideButton();
    initialized_ = signals.Subscribe<IapBundlesInitialized>([this] { UpdateHomeButton(); });
  }
}

void BundleButton::UpdateHomeButton() {
  // Whichever call fills the button first also ends the wait for initialization.
  initialized_.Reset();
  // Ignoring case, as the in-level button finds it.
  face_.ShowFirstRunning("HomeWindow BundleButton UpdateHomeButton");
}

void BundleButton::OnDestroy() {
  // The handlers capture a bare this, so they must not outlive the component.
  subscriptions_.clear();
  initialized_.Reset();
}

// An end of a run is the level creator's to follow: it shows the next running bundle or closes the window.
void BundleButtonWindow::Start() {
  Window::Start();
  if (!face_.GetParts().needInitFromStart) return;
  if (face_.Controller().IsInitialized()) {
    UpdateHomeButton();
  } else {
    HideButton();
    initialized_ = face_.Signals().Subscribe<IapBundlesInitialized>([this] { UpdateHomeButton(); });
  }
}

void BundleButtonWindow::UpdateHomeButton() {
  initialized_.Reset();
  face_.ShowFirstRunning("BundleButtonWindow UpdateHomeButton");
}

void BundleButtonWindow::UpdateButtonPos(engine::Vector2 position) {
  engine::GameObject* button = face_.GetParts().button;
  // A transform that is no RectTransform has no anchored position, so the call then does nothing.
  if (auto* rect = button != nullptr ? dynamic_cast<engine::RectTransform*>(&button->GetTransform()) : nullptr) {
    rect->SetAnchoredPosition(position);
  }
}

bool BundleButtonWindow::IsButtonShown() const {
  const engine::GameObject* button = face_.GetParts().button;
  return button != nullptr && button->ActiveSelf();
}

engine::Vector2 BundleButtonWindow::ButtonPosition() const {
  const engine::GameObject* button = face_.GetParts().button;
  const auto* rect = button != nullptr ? dynamic_cast<const engine::RectTransform*>(&button->GetTransform()) : nullptr;
  return rect != nullptr ? rect->AnchoredPosition() : engine::Vector2{};
}

void BundleButtonWindow::OnDestroy() {
  initialized_.Reset();
  Window::OnDestroy();
}

}  // namespace Game::InAppPurchases
