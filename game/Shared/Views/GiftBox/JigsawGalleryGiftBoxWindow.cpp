/*
 * Plays the opening of a gift box window and grants its gifts on the claim press. Initialize hands
 * the box to its view; Start shuts off input and runs one sequence that ends by enabling the claim
 * button; Claim grants, restores input and closes.
 */
#include "game/Shared/Views/GiftBox/JigsawGalleryGiftBoxWindow.h"

#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void JigsawGalleryGiftBoxWindow::Initialize(const GiftBoxModel& box) {
  if (parts_.giftBoxView != nullptr) parts_.giftBoxView->Initialize(box);
}

void JigsawGalleryGiftBoxWindow::Start() {
  signalBus_->Fire<BlockInput>();
  signalBus_->Fire<DisableButtons>();
  if (parts_.claimButton != nullptr) parts_.claimButton->SetInteractable(false);
  if (parts_.buttonFader != nullptr) parts_.buttonFader->SetAlpha(0);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (parts_.windowFader != nullptr) {
    parts_.windowFader->SetAlpha(0);
    sequence.Append(engine::UiTweens::Fade(*parts_.windowFader, 1, FadeSeconds));
  }
  if (IJigsawHudPanel* panel = panels_ ? panels_->Panel() : nullptr) panel->FadeOut();
  if (parts_.giftBoxView != nullptr) sequence.Append(parts_.giftBoxView->Present());
  if (parts_.buttonFader != nullptr) sequence.Append(engine::UiTweens::Fade(*parts_.buttonFader, 1, FadeSeconds));
  // The window may be destroyed before the sequence ends, so the callback holds it weakly and
  // checks it.
  sequence.AppendCallback([self = engine::MakeWeak(this)] {
    if (self && self->parts_.claimButton != nullptr) self->parts_.claimButton->SetInteractable(true);
  });
  sequence.SetTarget(*this);
}

void JigsawGalleryGiftBoxWindow::Claim() {
  // The flag is set before anything is granted, so a second press does nothing.
  if (pressed_) return;
  pressed_ = true;
  if (parts_.giftBoxView != nullptr) parts_.giftBoxView->Grant();
  signalBus_->Fire<CloseJigsawGalleryGiftBoxWindow>();
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<EnableButtons>();
  Close();
}

}  // namespace Game
