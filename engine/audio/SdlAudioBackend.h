#pragma once

#include <cstdint>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// The default SDL2 audio device, fed float stereo from the mixer on SDL's audio thread. Sound positions
// move with the device, so Tick has nothing to do.
class SdlAudioBackend final : public IAudioBackend {
 public:
  explicit SdlAudioBackend(int sampleRate = 48000, int bufferFrames = 1024);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool Start(VoiceMixer& mixer) override;
  void Stop() override;
  void Tick(VoiceMixer&, double) override {}

  int SampleRate() const { return sampleRate_; }

 private:
  static void Fill(void* self, std::uint8_t* stream, int length);

  VoiceMixer* mixer_ = nullptr;
  std::uint32_t device_ = 0;
  int sampleRate_;
  int bufferFrames_;
  int channels_ = 2;
};

}  // namespace engine
