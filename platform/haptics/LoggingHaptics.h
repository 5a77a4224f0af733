#pragma once

#include "platform/haptics/IHaptics.h"

namespace platform {

// The desktop's haptics: there is no motor, so each request is logged ("[Haptics] ...") for testers and
// tests to see.
class LoggingHaptics final : public IHaptics {
 public:
  void PlayPreset(HapticPreset preset) override;
  void PlayEmphasis(float amplitude, float frequency) override;
  void PlayConstant(float amplitude, float frequency, float seconds) override;
  void PlayClip(const HapticClip& clip) override;
};

}  // namespace platform
