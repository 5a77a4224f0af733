#pragma once

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/VoiceMixer.h"

namespace engine {

// No output: voices advance by each frame's unscaled time, so sounds end when they would have been heard
// to end. For headless runs and tests, on the manual clock.
class SilentAudioBackend final : public IAudioBackend {
 public:
  bool Start(VoiceMixer&) override { return true; }
  void Stop() override {}
  void Tick(VoiceMixer& mixer, double unscaledSeconds) override { mixer.Advance(unscaledSeconds); }
};

}  // namespace engine
