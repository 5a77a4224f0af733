#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceStore.h"
#include "platform/haptics/IHaptics.h"

namespace Corvath::Sound {

// A sound effect: its clip (a resource path, loaded with the settings), a pitch range and a volume.
struct Audio {
  std::string clipPath;
  std::shared_ptr<const engine::AudioClip> clip;
  float minPitch = 1;
  float maxPitch = 1;
  float volume = 1;

  // A random pitch between minPitch and maxPitch.
  float Pitch() const;
};

struct Music {
  std::string clipPath;
  std::shared_ptr<const engine::AudioClip> clip;
  float volume = 1;
};

struct Vibration {
  float amplitude = 0;
  float frequency = 0;
};

struct ContinuousVibration : Vibration {
  float duration = 0.001f;
};

// Amplitude and frequency kept inside [0, 1], the duration at least 1 ms.
ContinuousVibration ClampedContinuousVibration(float amplitude, float frequency, float duration);

// The switches' values on first start.
struct SoundsAvailabilitySettings {
  bool musicEnabled = true;
  bool soundEnabled = true;
  bool vibrationEnabled = true;
};

// The settings asset "Settings/SoundSettings". The game's own settings derive from it and the game reads
// the asset as its own type, so the facade may look at it as the derived one.
struct SoundSettings {
  SoundSettings() = default;
  SoundSettings(const SoundSettings&) = default;
  SoundSettings& operator=(const SoundSettings&) = default;
  virtual ~SoundSettings() = default;

  SoundsAvailabilitySettings iosDefaultSettings;
  SoundsAvailabilitySettings androidDefaultSettings;
  float masterMusicVolume = 1;
  float masterSoundsVolume = 1;
  Music music;
  Audio tap;
  platform::HapticPreset tapVibro = platform::HapticPreset::None;

  // The build is Android's.
  const SoundsAvailabilitySettings& CurrentPlatformDefaultSettings() const { return androidDefaultSettings; }
  bool MusicEnabled() const { return CurrentPlatformDefaultSettings().musicEnabled; }
  bool SoundsEnabled() const { return CurrentPlatformDefaultSettings().soundEnabled; }
  bool VibrationsEnabled() const { return CurrentPlatformDefaultSettings().vibrationEnabled; }

  // Loads the clips the paths name; a missing clip stays empty, and playing it is skipped.
  virtual void LoadClips(const engine::ResourceStore& resources);
};

// A clip by resource path; null for an empty path or a missing resource.
std::shared_ptr<const engine::AudioClip> LoadClipOrNull(const engine::ResourceStore& resources,
                                                        const std::string& path);

// The asset "Settings/SoundSettings" read as TSettings (the framework's type or the game's), clips loaded.
template <class TSettings>
std::shared_ptr<TSettings> LoadSoundSettingsAsset(const engine::ResourceStore& resources) {
  auto settings = std::make_shared<TSettings>(resources.LoadSettings<TSettings>("Settings/SoundSettings"));
  settings->LoadClips(resources);
  return settings;
}

// The haptic preset named at the key; None when the key is missing or names no preset.
platform::HapticPreset HapticPresetAt(const nlohmann::json& json, const char* key);

void from_json(const nlohmann::json& json, Audio& value);
void from_json(const nlohmann::json& json, Music& value);
void from_json(const nlohmann::json& json, Vibration& value);
void from_json(const nlohmann::json& json, ContinuousVibration& value);
void from_json(const nlohmann::json& json, SoundsAvailabilitySettings& value);
void from_json(const nlohmann::json& json, SoundSettings& value);

}  // namespace Corvath::Sound
