#pragma once

#include <vector>

#include "engine/objects/Component.h"

namespace engine {

class Toggle;

// Keeps at most one of its active toggles on.
class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Turns every other registered toggle off.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  std::vector<Toggle*> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine
