/*
 * Gives features one call for each kind of feedback and passes it on to the sounds or the
 * vibrations service. An Audio brings its own volume and a pitch drawn anew at each play, while a
 * bare clip plays at volume 1 and pitch 1.
 */
#include "framework/sound/GameSounds.h"

namespace Corvath::Sound {

void GameSounds::Initialize() {
  // Levels go first because making the switches applies them at once; a music volume set
  // afterwards would wait for the next switch change or unmute.
  sounds_->SetMasterVolume(settings_->masterMusicVolume, settings_->masterSoundsVolume);
  const SoundsAvailabilitySettings& defaults = settings_->CurrentPlatformDefaultSettings();
  sounds_->ApplySettings(defaults.musicEnabled, defaults.soundEnabled);
  vibrations_->ApplySettings(defaults.vibrationEnabled);
}

void GameSounds::Tap(const Audio* overrideSound) {
  Play(overrideSound != nullptr ? *overrideSound : settings_->tap);
  Haptic(settings_->tapVibro);
}

void GameSounds::Play(const Audio& audio) { sounds_->PlaySound(audio.clip, audio.volume, audio.Pitch(), 0, -1); }

void GameSounds::Play(std::shared_ptr<const engine::AudioClip> clip) {
  sounds_->PlaySound(std::move(clip), 1, 1, 0, -1);
}

void GameSounds::Play(const Music& music) { sounds_->PlayTheme(music.clip, music.volume); }

void GameSounds::Haptic(platform::HapticPreset preset) { vibrations_->Impact(preset); }

void GameSounds::Haptic(const Vibration& vibration) { vibrations_->Impact(vibration.amplitude, vibration.frequency); }

void GameSounds::Haptic(const ContinuousVibration& vibration) {
  vibrations_->Impact(vibration.amplitude, vibration.frequency, vibration.duration);
}

void GameSounds::Haptic(const platform::HapticClip& clip) { vibrations_->Impact(clip); }

}  // namespace Corvath::Sound
