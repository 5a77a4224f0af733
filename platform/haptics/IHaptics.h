#pragma once

#include <string>

#include "platform/haptics/HapticPreset.h"

namespace platform {

// An authored haptic pattern of the library, by its asset name.
struct HapticClip {
  std::string name;
};

// The device's haptic feedback.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void PlayPreset(HapticPreset preset) = 0;
  // One short pulse.
  virtual void PlayEmphasis(float amplitude, float frequency) = 0;
  virtual void PlayConstant(float amplitude, float frequency, float seconds) = 0;
  virtual void PlayClip(const HapticClip& clip) = 0;
};

}  // namespace platform
