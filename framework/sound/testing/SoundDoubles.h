/*
 * Test doubles for the sound and vibration interfaces, which need no audio or haptics. Their
 * switches read as on whatever is set, and no ApplySettings call is needed before use.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/sound/ISounds.h"
#include "framework/sound/IVibrations.h"

namespace Corvath::Sound::testing {

// Sounds that play nothing, keep the clip of every sound asked for, in order, and whether they are muted.
class RecordingSounds final : public ISounds {
 public:
  bool SoundsEnabled() const override { return true; }
  void SetSoundsEnabled(bool) override {}
  bool MusicEnabled() const override { return true; }
  void SetMusicEnabled(bool) override {}
  void PlayTheme(std::shared_ptr<const engine::AudioClip>, float) override {}
  // Records the clip even while muted, and a null clip as a null entry; volume, pitch, delay and
  // duration are dropped.
  void PlaySound(std::shared_ptr<const engine::AudioClip> clip, float, float, float, float) override {
    played.push_back(clip.get());
  }
  void Mute() override { muted = true; }
  void Unmute() override { muted = false; }
  void ApplySettings(bool, bool) override {}
  void SetMasterVolume(float, float) override {}

  // Plain pointers that do not keep the clips alive. Repeats are kept: playing A, B, A leaves
  // three entries.
  std::vector<const engine::AudioClip*> played;
  bool muted = false;
};

// Vibrations that fire nothing.
class SilentVibrations final : public IVibrations {
 public:
  bool Enabled() const override { return true; }
  void SetEnabled(bool) override {}
  void Impact(platform::HapticPreset) override {}
  void Impact(float, float) override {}
  void Impact(float, float, float) override {}
  void Impact(const platform::HapticClip&) override {}
  void ApplySettings(bool) override {}
};

}  // namespace Corvath::Sound::testing
