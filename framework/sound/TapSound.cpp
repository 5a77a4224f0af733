/*
 * Ties taps and vibrations to the events of UI controls, from Start or Awake until OnDestroy. The
 * listeners capture this, so each is removed before its component goes; the control is held
 * weakly, so one destroyed first is skipped.
 */
#include "framework/sound/TapSound.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"

namespace Corvath::Sound {

void TapSoundButton::Start() {
  button_ = engine::MakeWeak(GetComponent<engine::Button>());
  if (button_) listener_ = button_->OnClick().AddListener([this] { Tap(); });
}

void TapSoundButton::OnDestroy() {
  if (button_) button_->OnClick().RemoveListener(listener_);
}

void TapSoundToggle::Start() {
  toggle_ = engine::MakeWeak(GetComponent<engine::Toggle>());
  if (toggle_) listener_ = toggle_->OnValueChanged().AddListener([this](bool) { Tap(); });
}

void TapSoundToggle::OnDestroy() {
  if (toggle_) toggle_->OnValueChanged().RemoveListener(listener_);
}

// A targetButton assigned after this point changes nothing, as the listener stays on the button
// found here.
void TapVibrationButton::Awake() {
  button_ = engine::MakeWeak(targetButton != nullptr ? targetButton : GetComponent<engine::Button>());
  if (button_) listener_ = button_->OnClick().AddListener([this] { Vibrate(); });
}

void TapVibrationButton::OnDestroy() {
  if (button_) button_->OnClick().RemoveListener(listener_);
}

}  // namespace Corvath::Sound
