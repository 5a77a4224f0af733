/*
 * Keeps a dropdown and the platform's quality level in step: waking fills the list from the level
 * names and selects the current level, and a later choice is logged and applied. currentIndex_
 * remembers the last level so the log can name both ends of a change.
 */
#include "framework/Shared/Debug/QualitySettingsDropdownSelector.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/graphics/QualityLevels.h"

namespace Corvath::Tools {
namespace {

// An index outside the names gives an empty name instead of a bad access: 7 with three levels
// reads "" (7).
std::string QualityLevelText(int index) {
  const auto& names = platform::QualityLevels::Names();
  const std::string name =
      index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : "";
  return "\"" + name + "\" (" + std::to_string(index) + ")";
}

}  // namespace

void QualitySettingsDropdownSelector::Awake() {
  currentIndex_ = platform::QualityLevels::Current();
  if (!dropdownList) return;
  dropdownList->ClearOptions();
  dropdownList->AddOptions(platform::QualityLevels::Names());
  // Selecting silently keeps the set-up from being logged and applied as a change.
  dropdownList->SetValueWithoutNotify(currentIndex_);
  dropdownList->OnValueChanged().AddListener([self = engine::MakeWeak(this)](int index) {
    if (self) self->OnNewSelection(index);
  });
}

void QualitySettingsDropdownSelector::OnNewSelection(int index) {
  // Logged before currentIndex_ is overwritten, as the old level is still needed.
  engine::Log::Info("<color=green>Changing quality settings: </color>from: " + QualityLevelText(currentIndex_) +
                    " to: " + QualityLevelText(index));
  platform::QualityLevels::Set(index, true);
  currentIndex_ = index;
}

void QualitySettingsDropdownSelector::OnDestroy() {
  if (dropdownList) dropdownList->OnValueChanged().RemoveAllListeners();
}

}  // namespace Corvath::Tools
