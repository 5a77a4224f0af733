/*
 * Shows the stored setting on a toggle at Start, then writes changes back and announces them.
 */
#include "framework/sound/SettingsToggle.h"

#include "engine/objects/GameObject.h"

namespace Corvath::Sound {

void SettingsToggle::Start() {
  if (!toggle_) return;
  // Set without notifying, so showing the value is not taken for a change. Sound on with inverted
  // true shows as off.
  toggle_->SetIsOnWithoutNotify(inverted ? !InitialState() : InitialState());
  listener_ = toggle_->OnValueChanged().AddListener([this](bool value) { Changed(value); });
}

void SettingsToggle::OnDestroy() {
  if (toggle_ && listener_ != 0) toggle_->OnValueChanged().RemoveListener(listener_);
}

void SettingsToggle::Changed(bool value) {
  const bool state = inverted ? !value : value;
  UpdateSettingsInternal(state);
  if (signals_) signals_->Fire(SettingsChanged{Type(), state});
}

}  // namespace Corvath::Sound
