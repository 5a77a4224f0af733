#pragma once

#include "engine/core/Lifetime.h"
#include "engine/ui/Dropdown.h"
#include "framework/debugpanel/DebugComponent.h"

namespace Corvath::Tools {

// Chooses the graphics quality level from a dropdown of the level names.
class QualitySettingsDropdownSelector final : public DebugPanel::DebugComponent {
 public:
  engine::WeakRef<engine::Dropdown> dropdownList;

  // Logs the change from the current level to `index`, then sets it (expensive changes too).
  void OnNewSelection(int index);
  int CurrentIndex() const { return currentIndex_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int currentIndex_ = 0;
};

}  // namespace Corvath::Tools
