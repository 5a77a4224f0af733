/*
 * Makes a click on this object's button, added if absent, turn off further asking and close the
 * rate-us window if it still exists.
 */
#include "framework/Shared/PlatformSpecific/DontAskButton.h"

#include "engine/objects/GameObject.h"

namespace VelloricGames::PlatformSpecific {

void DontAskButton::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (button == nullptr) button = &GetGameObject().AddComponent<engine::Button>();
  // The weak reference lets a click do nothing once the component is gone.
  button->OnClick().AddListener([self = engine::MakeWeak(this)] {
    if (self) self->SetDontAsk();
  });
}

void DontAskButton::SetDontAsk() {
  provider_->UpdateAskAbility(false);
  if (rateUsWindow_) rateUsWindow_->Close();
}

}  // namespace VelloricGames::PlatformSpecific
