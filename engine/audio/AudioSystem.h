#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/loop/Engine.h"

namespace engine {

// The engine's sound output: the voices and the backend they play through. Created by the application (or
// a test) after its engine and destroyed before it; while it lives it is the current audio system that
// audio sources play through. Every frame, before scenes and scripts, it moves silent voices on by the
// unscaled frame time, refreshes gains from volumes and mixer levels and drops finished voices.
class AudioSystem {
 public:
  // A backend that cannot start is replaced by a silent one.
  AudioSystem(Engine& engine, std::unique_ptr<IAudioBackend> backend);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* CurrentOrNull();

  void Play(std::shared_ptr<AudioVoice> voice) { voices_.Add(std::move(voice)); }
  VoiceMixer& Voices() { return voices_; }
  void Tick(double unscaledSeconds);

 private:
  Engine& engine_;
  VoiceMixer voices_;
  std::unique_ptr<IAudioBackend> backend_;
  Engine::HookId hook_;
  AudioSystem* previous_;
};

}  // namespace engine
