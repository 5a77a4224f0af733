/*
 * Runs the extra-bottle offer from its numbered opening to its reported choice. Start counts and
 * saves the opening, hides the claim button and schedules its return; OnWindowOpened sets the
 * warning and blocks input. CloseWithParam reports the choice before closing, and BeforeClosing
 * lets input resume.
 */
#include "game/TimeAttack/Views/TimeAttackExtraBottleOfferWindow.h"

#include "engine/tweens/Tweens.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TimeAttackSignals.h"

namespace Game {

void TimeAttackExtraBottleOfferWindow::SetParts(const Parts& parts) {
  warningContainer_ = engine::MakeWeak(parts.warningContainer);
  animation_ = engine::MakeWeak(parts.animation);
  claimButton_ = engine::MakeWeak(parts.claimButton);
  delayClaimBtn_ = parts.delayClaimBtn;
}

void TimeAttackExtraBottleOfferWindow::Start() {
  // Built without the application's services (a template check) the template's state stays.
  if (!signalBus_ || !saver_) return;
  // Incremented before it is fired, so a count of 0 makes this opening number 1, and the closing
  // signal reads the same number back from the save.
  const std::int32_t number = ++saver_->CurrentSave().ExtraBottleOfferWindowNumber;
  signalBus_->Fire(TimeAttackExtraBottleOfferWindowOpened{number});
  saver_->Save();
  HideClaimButton();
  claimDelay_ = engine::Tweens::DelayedCall(delayClaimBtn_, [this] { ShowClaimButton(); }, true);
  if (WindowOpeningAnimation* animation = animation_.Get()) animation->Play();
}

void TimeAttackExtraBottleOfferWindow::HideClaimButton() {
  if (engine::GameObject* claim = claimButton_.Get()) {
    claim->GetTransform().SetLocalScale({0, 0, 0});
    claim->SetActive(false);
  }
}

void TimeAttackExtraBottleOfferWindow::ShowClaimButton() {
  if (engine::GameObject* claim = claimButton_.Get()) {
    claim->SetActive(true);
    claim->GetTransform().SetLocalScale({1, 1, 1});
  }
}

void TimeAttackExtraBottleOfferWindow::OnWindowOpened() {
  if (!signalBus_ || !saver_) return;
  if (engine::GameObject* warning = warningContainer_.Get()) warning->SetActive(!saver_->IsExtraBottleForOneTry());
  signalBus_->Fire(BlockInput{});
}

void TimeAttackExtraBottleOfferWindow::CloseWithParam(bool isExtraBottleOfferUsed) {
  // A second press while the window fades out must not report the offer as used twice.
  if (IsClosing()) return;
  if (signalBus_ && saver_) {
    if (isExtraBottleOfferUsed) signalBus_->Fire<UsedTimeAttackExtraBottleOffer>();
    signalBus_->Fire(
        TimeAttackExtraBottleOfferWindowClosed{saver_->CurrentSave().ExtraBottleOfferWindowNumber, isExtraBottleOfferUsed});
  }
  Close();
}

void TimeAttackExtraBottleOfferWindow::BeforeClosing() {
  if (signalBus_) signalBus_->Fire(ResumeInput{});
}

void TimeAttackExtraBottleOfferWindow::OnDestroy() {
  // The delayed call captures this, so it must not outlive the window.
  claimDelay_.Kill();
  Window::OnDestroy();
}

}  // namespace Game
