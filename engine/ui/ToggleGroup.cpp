/*
 * Lists the toggles that take part in a group and switches them off when one of them goes on.
 * Toggles add and remove themselves as they are enabled and disabled.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  // A toggle may register again through SetGroup or OnEnable; it must still be listed once.
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Walks a copy, since a listener called by SwitchOff may register or unregister toggles and so
  // invalidate the iterators.
  for (Toggle* other : std::vector<Toggle*>(toggles_)) {
    if (other != &toggle) other->SwitchOff(notify);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* toggle) { return toggle->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on), [](const Toggle* toggle) { return toggle->IsOn(); });
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* toggle : std::vector<Toggle*>(toggles_)) {
    // Goes past AllowSwitchOff, so the group may end with none on.
    toggle->SwitchOff(notify);
  }
}

}  // namespace engine
