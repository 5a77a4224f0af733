#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace Corvath::Sound {

// The music theme and the sound effects, behind the "sound" and "music" switches.
class ISounds {
 public:
  virtual ~ISounds() = default;
  virtual bool SoundsEnabled() const = 0;
  virtual void SetSoundsEnabled(bool enabled) = 0;
  virtual bool MusicEnabled() const = 0;
  virtual void SetMusicEnabled(bool enabled) = 0;
  virtual void PlayTheme(std::shared_ptr<const engine::AudioClip> clip, float volume) = 0;
  // `duration` negative: the whole clip; otherwise the sound is cut off after it.
  virtual void PlaySound(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch, float delay,
                         float duration) = 0;
  // Silences everything (around full-screen ads) until Unmute.
  virtual void Mute() = 0;
  virtual void Unmute() = 0;
  // Makes the two switches with their first-start defaults; their levels apply at once.
  virtual void ApplySettings(bool music, bool sound) = 0;
  // Volumes in [0, 1], remembered as mixer levels for the switches.
  virtual void SetMasterVolume(float musicVolume, float soundsVolume) = 0;
};

}  // namespace Corvath::Sound
