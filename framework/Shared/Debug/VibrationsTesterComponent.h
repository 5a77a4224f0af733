#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/ui/Dropdown.h"
#include "framework/debugpanel/DebugComponent.h"
#include "framework/sound/GameSounds.h"
#include "platform/haptics/HapticPreset.h"

namespace Corvath::Tools {

// Plays the haptic preset chosen in a dropdown of every preset (the "None" value last).
class VibrationsTesterComponent final : public DebugPanel::DebugComponent {
 public:
  engine::WeakRef<engine::Dropdown> dropdownList;

  void Inject(std::shared_ptr<Sound::GameSounds> sounds) { sounds_ = std::move(sounds); }
  void InvokeSelectedHaptic();
  const std::vector<platform::HapticPreset>& Presets() const { return presets_; }

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Sound::GameSounds> sounds_;
  std::vector<platform::HapticPreset> presets_;
};

}  // namespace Corvath::Tools
