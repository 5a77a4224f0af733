#pragma once

#include "platform/haptics/IHaptics.h"

namespace Corvath::Sound {

// Haptic feedback behind the "vibrations" switch.
class IVibrations {
 public:
  virtual ~IVibrations() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void Impact(platform::HapticPreset preset) = 0;
  virtual void Impact(float amplitude, float frequency) = 0;
  virtual void Impact(float amplitude, float frequency, float duration) = 0;
  virtual void Impact(const platform::HapticClip& clip) = 0;
  // Makes the switch with its first-start default.
  virtual void ApplySettings(bool enabled) = 0;
};

}  // namespace Corvath::Sound
