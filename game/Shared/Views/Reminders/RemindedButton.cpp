/*
 * Ties a button and its bump to the signal bus: signals start or stop the animation, a click stops
 * it and is reported back as a signal, and two flags record a pending reminder separately from the
 * animation.
 */
#include "game/Shared/Views/Reminders/RemindedButton.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

void RemindedButton::SetParts(engine::Button* button, BumpAnimation* bumpAnimation) {
  button_ = engine::MakeWeak(button);
  bumpAnimation_ = engine::MakeWeak(bumpAnimation);
}

void RemindedButton::Start() {
  if (engine::Button* button = button_.Get()) click_ = button->OnClick().AddListener([this] { Click(); });
  subscriptions_.push_back(signalBus_->Subscribe<Remind>([this] { StartBumpAnimation(); }));
  // Only the bump stops: the flags keep telling that a reminder is pending.
  subscriptions_.push_back(signalBus_->Subscribe<StopRemind>([this] { StopBump(); }));
  subscriptions_.push_back(signalBus_->Subscribe<GameStatusChanged>([this] { StopBump(); }));
}

void RemindedButton::OnDestroy() {
  isReminded_ = false;
  isBumping_ = false;
  subscriptions_.clear();
  if (engine::Button* button = button_.Get()) button->OnClick().RemoveListener(click_);
}

// The flags are set even when there is no bump animation to start.
void RemindedButton::StartBumpAnimation() {
  isReminded_ = true;
  isBumping_ = true;
  if (BumpAnimation* bump = bumpAnimation_.Get()) bump->StartAnimation();
}

void RemindedButton::Click() {
  isReminded_ = false;
  isBumping_ = false;
  StopBump();
  // Fired last, so a subscriber already finds both flags cleared and the bump stopped.
  signalBus_->Fire<RemindedButtonClicked>();
}

void RemindedButton::StopBump() {
  if (BumpAnimation* bump = bumpAnimation_.Get()) bump->StopAnimation();
}

}  // namespace Game
