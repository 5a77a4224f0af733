/*
 * Ties a button to a list of objects, so that a click flips them together and the choice is
 * stored. Awake finds or adds the button, Start restores the choice and applies it, and later
 * clicks go through ToggleObjects into SwitchTo, which writes the new value back.
 */
#include "framework/Scripts/Utils/EnableSwitcher.h"

#include "framework/Scripts/Utils/SceneObjectExtensions.h"

namespace Corvath::Utils {

void EnableSwitcher::Awake() {
  button_ = engine::MakeWeak(&SceneObjectExtensions::AddOrGetComponent<engine::Button>(GetGameObject()));
}

void EnableSwitcher::Start() {
  if (onlyInDebug) {
    for (const auto& object : listToSwitch) {
      if (auto* listed = object.Get()) listed->SetActive(false);
    }
    GetGameObject().SetActive(false);
    return;
  }
  // Leaving here keeps isEnabled_ empty and listener_ at 0, the states SwitchTo and OnDestroy
  // check for before using either.
  if (listToSwitch.empty() || !button_) return;
  isEnabled_.emplace(KeyPrefix + id, true);
  listener_ = button_->OnClick().AddListener([this] { ToggleObjects(); });
  SwitchTo(isEnabled_->Value());
}

void EnableSwitcher::OnDestroy() {
  if (auto* button = button_.Get(); button != nullptr && listener_ != 0) button->OnClick().RemoveListener(listener_);
}

void EnableSwitcher::SwitchTo(bool value) {
  for (const auto& object : listToSwitch) {
    if (auto* listed = object.Get()) listed->SetActive(value);
  }
  if (isEnabled_) isEnabled_->SetValue(value);
}

// With the first object gone, the stored choice stands in for its flag.
void EnableSwitcher::ToggleObjects() {
  const auto* first = listToSwitch.empty() ? nullptr : listToSwitch.front().Get();
  const bool current = first != nullptr ? first->ActiveSelf() : (isEnabled_ && isEnabled_->Value());
  SwitchTo(!current);
}

}  // namespace Corvath::Utils
