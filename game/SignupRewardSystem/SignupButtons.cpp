/*
 * Runs the buttons that open the sign-up offer. Start either hides the object or makes the button
 * pressable; a press opens the window and blocks the button until that window has closed. Then the
 * saved state decides again: hidden after a sign-up, pressable otherwise. The listeners hold weak
 * references to the button, and OnDestroy takes them off.
 */
#include "game/SignupRewardSystem/SignupButtons.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/UiTweens.h"
#include "game/SignupRewardSystem/SignupRewardSignals.h"
#include "game/SignupRewardSystem/SignupWindows.h"

namespace Game {

void SignupOfferButton::Start() {
  if (TryDeactivate()) return;
  if (button_ != nullptr) {
    button_->SetInteractable(true);
    click_ = button_->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->OpenWindow();
    });
  }
}

// It only hides: nothing here shows the object again, even if the saved state later changes back.
bool SignupOfferButton::TryDeactivate() {
  const bool stays = config_->Data.Enabled && !saver_->Used() && !saver_->Visited();
  if (!stays) GetGameObject().SetActive(false);
  return !stays;
}

void SignupOfferButton::OpenWindow() {
  if (button_ != nullptr) button_->SetInteractable(false);
  auto options = std::make_shared<SignupRewardWindowOptions>();
  options->trigger = SignupTrigger::SettingsButton;
  // Must come before window_ is replaced, because closed_ is the listener's number on the old
  // window.
  StopListening();
  Corvath::Ui::Window& window =
      windows_->CreateWindowWithOptions<SignupRewardWindow>(std::move(options), Corvath::Ui::UiRootType::Global);
  window_ = engine::MakeWeak(&window);
  closed_ = window.Closed().AddListener([self = engine::MakeWeak(this)] {
    if (self) self->OnWindowClosed();
  });
}

void SignupOfferButton::OnWindowClosed() {
  window_ = {};
  if (!TryDeactivate() && button_ != nullptr) button_->SetInteractable(true);
}

void SignupOfferButton::StopListening() {
  if (Corvath::Ui::Window* window = window_.Get()) window->Closed().RemoveListener(closed_);
  window_ = {};
}

void SignupOfferButton::OnDestroy() {
  StopListening();
  if (button_ != nullptr) button_->OnClick().RemoveListener(click_);
}

void SignupRewardButton::Start() {
  SignupOfferButton::Start();
  // The base Start may have hidden the object; the endless fade is then not started.
  if (!GetGameObject().ActiveSelf() || glow_ == nullptr) return;
  engine::UiTweens::Fade(*glow_, GlowAlpha, GlowSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void SignUpSettingsButton::Start() {
  SignupOfferButton::Start();
  if (signalBus_) {
    claimed_ = signalBus_->Subscribe<SignUpRewardClaimed>([self = engine::MakeWeak(this)] {
      if (self) self->GetGameObject().SetActive(false);
    });
  }
}

void SignUpSettingsButton::OnDestroy() {
  // The base call is still needed: it takes off the click and window listeners.
  claimed_ = {};
  SignupOfferButton::OnDestroy();
}

}  // namespace Game
