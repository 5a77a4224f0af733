#pragma once

namespace engine {

class VoiceMixer;

// Where the voices' sound goes.
class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  // Begins output of the mixer's voices; false when the output cannot be opened.
  virtual bool Start(VoiceMixer& mixer) = 0;
  virtual void Stop() = 0;
  // Once a frame on the main thread with the frame's unscaled time.
  virtual void Tick(VoiceMixer& mixer, double unscaledSeconds) = 0;
};

}  // namespace engine
