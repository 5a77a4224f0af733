/*
 * Fills a debug dropdown with the haptic presets and plays the chosen one. Rows and presets_ are
 * built in the same order, so the selected row serves directly as an index into presets_.
 */
#include "framework/Shared/Debug/VibrationsTesterComponent.h"

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace Corvath::Tools {

void VibrationsTesterComponent::Awake() {
  presets_.clear();
  // None is held back here and appended after the loop, so it ends up last wherever the enum lists
  // it.
  for (const auto& [preset, name] : engine::EnumNames<platform::HapticPreset>::entries) {
    if (preset != platform::HapticPreset::None) presets_.push_back(preset);
  }
  presets_.push_back(platform::HapticPreset::None);
  if (!dropdownList) return;
  std::vector<std::string> names;
  for (const platform::HapticPreset preset : presets_) names.emplace_back(engine::EnumToName(preset));
  dropdownList->ClearOptions();
  dropdownList->AddOptions(names);
  dropdownList->SetValueWithoutNotify(static_cast<int>(presets_.size()) - 1);
}

void VibrationsTesterComponent::InvokeSelectedHaptic() {
  // Without a dropdown the last entry, None, is used. Before Awake presets_ is empty, so this
  // gives -1 and the range check returns.
  const int selected = dropdownList ? dropdownList->Value() : static_cast<int>(presets_.size()) - 1;
  if (selected < 0 || selected >= static_cast<int>(presets_.size())) return;
  const platform::HapticPreset preset = presets_[static_cast<std::size_t>(selected)];
  engine::Log::Info("<color=green>Debug:</color> Invoking HapticType: " + std::string(engine::EnumToName(preset)));
  if (sounds_) sounds_->Haptic(preset);
}

}  // namespace Corvath::Tools
