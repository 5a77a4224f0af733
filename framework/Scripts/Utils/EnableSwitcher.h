#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/Scripts/Utils/StoredPreference.h"

namespace Corvath::Utils {

// A button that shows or hides a list of objects and remembers the choice under "Switcher" + id; switchers
// with the same id share it.
class EnableSwitcher final : public engine::Component {
 public:
  static constexpr const char* KeyPrefix = "Switcher";

  std::string id;
  // Hides the listed objects and the switcher itself, storing nothing.
  bool onlyInDebug = false;
  std::vector<engine::WeakRef<engine::GameObject>> listToSwitch;

  // Sets every listed object active or not, in list order, and stores the value.
  void SwitchTo(bool value);
  // Switches to the opposite of the first listed object's own active flag.
  void ToggleObjects();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::WeakRef<engine::Button> button_;
  engine::UiEvent<>::ListenerId listener_ = 0;
  std::optional<StoredPreference<bool>> isEnabled_;
};

}  // namespace Corvath::Utils
