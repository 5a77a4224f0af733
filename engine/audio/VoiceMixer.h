#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

// The voices being played and how they turn into sound. The main thread adds voices and, once a frame,
// refreshes their gains and drops the finished ones (so clip memory is never freed on the mixing thread).
// The output side either mixes them into a buffer (a device's mixing callback) or only advances them by the
// elapsed time (silent output). The lock is held for one mix or one refresh at a time, never longer.
class VoiceMixer {
 public:
  void Add(std::shared_ptr<AudioVoice> voice);
  // Main thread, once a frame.
  void Refresh();
  std::size_t VoiceCount() const;

  // Adds every audible voice into `out` (interleaved, `channels` per frame, `sampleRate` frames per second)
  // with linear interpolation between the clip's samples, and moves the voices on.
  void Mix(std::span<float> out, int channels, int sampleRate);
  // Moves the voices on by `seconds` without producing sound.
  void Advance(double seconds);

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<AudioVoice>> voices_;
};

}  // namespace engine
