/*
 * Turns the settings JSON into sound, music and haptic values, and loads the clips they name.
 * Reading has two steps: the from_json functions fill in paths and numbers, then LoadClips fetches
 * the clips. Numbers are brought into range as they are read, so the services receive usable
 * volumes and pitches without checking them again.
 */
#include "framework/sound/SoundSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace Corvath::Sound {
namespace {

// A missing key gives the fallback, and a number out of range moves to the nearest bound: a volume
// of 1.4 becomes 1. A value of the wrong JSON type throws instead of falling back.
float Clamped(const nlohmann::json& json, const char* key, float fallback, float low, float high) {
  return std::clamp(json.value(key, fallback), low, high);
}

}  // namespace

// Drawn anew on each call, so repeated plays of one sound can differ. With both bounds at their
// default of 1 the pitch stays 1.
float Audio::Pitch() const { return engine::Random::Shared().Range(minPitch, maxPitch); }

// Covers the two clips declared in this type; a derived type with more sounds has to load its own
// as well as calling this.
void SoundSettings::LoadClips(const engine::ResourceStore& resources) {
  music.clip = LoadClipOrNull(resources, music.clipPath);
  tap.clip = LoadClipOrNull(resources, tap.clipPath);
}

std::shared_ptr<const engine::AudioClip> LoadClipOrNull(const engine::ResourceStore& resources,
                                                        const std::string& path) {
  // A missing resource is an ordinary case here and gives null, which PlaySound later skips.
  if (path.empty() || !resources.Exists(path)) return nullptr;
  return engine::AudioClip::Load(resources, path);
}

void from_json(const nlohmann::json& json, Audio& value) {
  // Just the path is read; `clip` stays null until LoadClips runs.
  value.clipPath = json.value("clip", std::string());
  value.minPitch = Clamped(json, "minPitch", 1, -3, 3);
  value.maxPitch = Clamped(json, "maxPitch", 1, -3, 3);
  value.volume = Clamped(json, "volume", 1, 0, 1);
}

void from_json(const nlohmann::json& json, Music& value) {
  value.clipPath = json.value("clip", std::string());
  value.volume = Clamped(json, "volume", 1, 0, 1);
}

void from_json(const nlohmann::json& json, Vibration& value) {
  value.amplitude = Clamped(json, "amplitude", 0, 0, 1);
  value.frequency = Clamped(json, "frequency", 0, 0, 1);
}

ContinuousVibration ClampedContinuousVibration(float amplitude, float frequency, float duration) {
  ContinuousVibration vibration;
  vibration.amplitude = std::clamp(amplitude, 0.0f, 1.0f);
  vibration.frequency = std::clamp(frequency, 0.0f, 1.0f);
  // The floor keeps the duration above zero: (1.5, -0.2, 0) becomes amplitude 1, frequency 0 and
  // duration 0.001.
  vibration.duration = std::max(duration, 0.001f);
  return vibration;
}

platform::HapticPreset HapticPresetAt(const nlohmann::json& json, const char* key) {
  const auto preset = engine::ParseEnum<platform::HapticPreset>(json.value(key, std::string("None")));
  // A misspelt name ends up as None, the same as a missing key, so it does not stop the settings
  // from loading.
  return preset.value_or(platform::HapticPreset::None);
}

void from_json(const nlohmann::json& json, ContinuousVibration& value) {
  value = ClampedContinuousVibration(json.value("amplitude", 0.0f), json.value("frequency", 0.0f),
                                     json.value("duration", 0.001f));
}

void from_json(const nlohmann::json& json, SoundsAvailabilitySettings& value) {
  value.musicEnabled = json.value("musicEnabled", true);
  value.soundEnabled = json.value("soundEnabled", true);
  value.vibrationEnabled = json.value("vibrationEnabled", true);
}

void from_json(const nlohmann::json& json, SoundSettings& value) {
  // A missing block counts as a default one, with all three switches on.
  value.iosDefaultSettings = json.value("iosDefaultSettings", SoundsAvailabilitySettings{});
  value.androidDefaultSettings = json.value("androidDefaultSettings", SoundsAvailabilitySettings{});
  value.masterMusicVolume = Clamped(json, "masterMusicVolume", 1, 0, 1);
  value.masterSoundsVolume = Clamped(json, "masterSoundsVolume", 1, 0, 1);
  value.music = json.value("music", Music{});
  value.tap = json.value("tap", Audio{});
  value.tapVibro = HapticPresetAt(json, "tapVibro");
}

}  // namespace Corvath::Sound
