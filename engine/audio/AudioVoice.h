#pragma once

#include <atomic>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

// One sound being played. The main thread creates, steers and removes it; the mixing thread reads it and
// moves its position. Fields both threads touch are atomics; the rest belongs to the main thread.
struct AudioVoice {
  explicit AudioVoice(std::shared_ptr<const AudioClip> playedClip) : clip(std::move(playedClip)) {}

  const std::shared_ptr<const AudioClip> clip;
  std::atomic<double> position{0};  // in frames of the clip
  std::atomic<double> delay{0};     // seconds of silence before it starts
  std::atomic<float> gain{0};       // volume times mixer gain, refreshed every frame
  std::atomic<float> pitch{1};      // playback speed; negative plays backwards
  std::atomic<bool> loop{false};
  std::atomic<bool> paused{false};
  std::atomic<bool> finished{false};

  // Main thread only.
  float volume = 1;
  std::shared_ptr<const AudioMixerGroup> output;

  float TargetGain() const { return output ? volume * output->Gain() : volume; }
  bool IsAudible() const { return !paused.load() && !finished.load(); }
};

}  // namespace engine
