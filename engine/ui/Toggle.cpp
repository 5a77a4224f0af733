/*
 * Switches a check mark on and off and keeps the toggle's group in step. Clicks and setters meet
 * in Set, which asks the group for permission, stores the state and has the group switch the
 * others off. The group knows the toggle only between enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = MakeWeak(graphic);
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaves the old group first, so that it no longer switches this toggle.
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = MakeWeak(group);
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.Get()) {
    group->RegisterToggle(*this);
    // The state may have been set while disabled, when Set bypasses the group, so the others are
    // turned off now.
    if (isOn_) group->NotifyToggleOn(*this);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* group = IsActiveAndEnabled() ? group_.Get() : nullptr;
  // The group keeps one on: the last one on cannot be switched off from here.
  if (!on && isOn_ && group && !group->AllowSwitchOff()) return;
  if (on == isOn_) return;
  isOn_ = on;
  // The others go off before this toggle's own listeners run, so those listeners find it as the
  // only one on.
  if (on && group) group->NotifyToggleOn(*this, notify);
  ShowGraphic();
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::SwitchOff(bool notify) {
  // Already off means no event, so listeners hear only real changes.
  if (!isOn_) return;
  isOn_ = false;
  ShowGraphic();
  if (notify) onValueChanged_.Invoke(false);
}

void Toggle::ShowGraphic() {
  if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

}  // namespace engine
