/*
 * Holds the game still while something outside it needs the player, and offers a mode change or
 * coins in between. The windows act mostly by firing signals, so Inject has to come before Start,
 * which already uses the bus. The connection window and the overlay warnings pause the game and
 * block input in Start, and fire the matching resume signals once they may go. The coins window
 * follows the ad's readiness from Start until OnDestroy.
 */
#include "game/Shared/Views/Windows/ServiceWindows.h"

#include "ads/Advertiser/AdSignals.h"
#include "engine/async/Awaiters.h"
#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Shared/Connectivity/InternetAvailabilityChanged.h"
#include "game/Shared/Connection/ReachabilityStatusName.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void CheckConnectionWindow::Start() {
  signalBus_->Fire<PauseGame>();
  signalBus_->Fire<BlockInput>();
}

void CheckConnectionWindow::CloseWindow() { Recheck(++attempt_); }

// Each tap raises attempt_ and passes the new number in. After two quick taps attempt_ is 2, so
// the run holding 1 finds the mismatch after its next frame and leaves without logging, firing or
// closing.
engine::Task<void> CheckConnectionWindow::Recheck(std::uint64_t attempt) {
  co_await engine::OwnedBy(Token());
  verifier_->ForceReverification();
  while (verifier_->Status() == platform::ReachabilityStatus::PendingVerification) {
    co_await engine::NextFrame();
    if (attempt != attempt_) co_return;  // a newer re-check took over
  }
  if (attempt != attempt_) co_return;
  const platform::ReachabilityStatus status = verifier_->Status();
  engine::Log::Warning(std::string("InternetReachabilityVerifier.state: ") + StatusName(status));
  // A settled status other than NetVerified leaves the window open and the game paused; another
  // tap starts a new re-check.
  if (status != platform::ReachabilityStatus::NetVerified) co_return;
  signalBus_->Fire(Corvath::Connectivity::InternetAvailabilityChanged{true});
  signalBus_->Fire<CheckPrivateDnsInPlayer>();
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<ResumeGame>();
  Close();
}

void OverlayWarningWindow::Start() {
  signalBus_->Fire<BlockInput>();
  signalBus_->Fire<PauseGame>();
}

void OverlayWarningWindow::BeforeClosing() {
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<ResumeGame>();
}

void PrivateDnsWarningWindow::TryCloseWindow() {
  if (checker_ && !checker_->HasPlayerPrivateDnsFromList()) Close();
}

void TryAnotherModeWindow::Start() {
  if (const ModePraisePhrases* phrases = configs_->TryAnotherModeConfig.PhrasesFor(levels_->CurrentMode())) {
    if (parts_.praisePhrase1 != nullptr) parts_.praisePhrase1->SetText(phrases->PraisePhrase1);
    if (parts_.praisePhrase2 != nullptr) parts_.praisePhrase2->SetText(phrases->PraisePhrase2);
  }
  if (parts_.tryAnotherModeButton != nullptr) {
    // The mode is taken when the window starts, not when the button is pressed: opened in Mordane,
    // the press fires SwitchToSort and then TryAnotherModeButtonPressed.
    const GameMode mode = levels_->CurrentMode();
    auto signals = signalBus_;
    parts_.tryAnotherModeButton->OnClick().AddListener([signals, mode] {
      if (mode == GameMode::Mordane) signals->Fire<Flow::SwitchToSort>();
      if (mode == GameMode::Sort) signals->Fire<Flow::SwitchToMordane>();
      signals->Fire<TryAnotherModeButtonPressed>();
    });
  }
  if (parts_.notNowButton != nullptr) {
    parts_.notNowButton->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->CloseWindow();
    });
  }
}

void TryAnotherModeWindow::OnDestroy() {
  if (parts_.tryAnotherModeButton != nullptr) parts_.tryAnotherModeButton->OnClick().RemoveAllListeners();
  if (parts_.notNowButton != nullptr) parts_.notNowButton->OnClick().RemoveAllListeners();
}

void CopyTextButton::CopyToClipboard() {
  engine::Text* text = text_.Get();
  if (text == nullptr) return;
  if (engine::Backend* backend = engine::Backend::CurrentOrNull()) backend->SetClipboardText(text->GetText());
  signalBus_->Fire<TextCopied>();
}

void NotEnoughCoinsWindow::Start() {
  const std::int32_t coins = reward_->Calculate();
  if (parts_.coinsText != nullptr) parts_.coinsText->SetText(std::to_string(coins));
  if (parts_.button != nullptr) {
    click_ = parts_.button->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->WatchAdToGetCoins();
    });
  }
  // The signal only tells of later changes, so the state at opening is asked for directly.
  ShowAvailability(advertiser_ && advertiser_->IsRewardedAdReady());
  // On a bus without this signal the button keeps its opening state.
  if (signalBus_->IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    availability_ = signalBus_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged& changed) { ShowAvailability(changed.IsAvailable); });
  }
}

void NotEnoughCoinsWindow::ShowAvailability(bool ready) {
  if (parts_.button != nullptr) parts_.button->SetInteractable(ready);
}

void NotEnoughCoinsWindow::WatchAdToGetCoins() {
  reward_->WatchAdToApply();
  Close();
}

void NotEnoughCoinsWindow::OnDestroy() {
  // The handler holds a bare this, so the subscription is given up before the window is gone.
  availability_ = {};
  // Only this window's own listener goes; others on the same button stay.
  if (parts_.button != nullptr) parts_.button->OnClick().RemoveListener(click_);
}

void TryAnotherModeWindow::CloseWindow() {
  signalBus_->Fire<TryAnotherModeWindowClosed>();
  Close();
}

}  // namespace Game
