/*
 * Fills the sound settings in two steps: from_json reads values and clip paths, then LoadClips
 * turns the paths into clips, so it must come second. Both run the base type's part first and then
 * walk tables that pair a JSON key with a pointer to a member. A new field therefore needs a row
 * in the table of its kind; without one it is neither read nor loaded.
 */
#include "game/Shared/Sounds/MordaneSoundSettings.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace Game {
namespace {

using Corvath::Sound::Audio;
using platform::HapticPreset;

// The asset's keys are the fields' names.
constexpr std::pair<const char*, Audio MordaneSoundSettings::*> kAudios[] = {
    {"levelCompleted", &MordaneSoundSettings::levelCompleted},
    {"hintSound", &MordaneSoundSettings::hintSound},
    {"putInHoleFigureSound", &MordaneSoundSettings::putInHoleFigureSound},
    {"putBlockInBottle", &MordaneSoundSettings::putBlockInBottle},
    {"takeBlockFromBottle", &MordaneSoundSettings::takeBlockFromBottle},
    {"bottleSealedWithCorkShining", &MordaneSoundSettings::bottleSealedWithCorkShining},
    {"bottleSealedWithCorkFireworks", &MordaneSoundSettings::bottleSealedWithCorkFireworks},
    {"bottleSealedWithCork", &MordaneSoundSettings::bottleSealedWithCork},
    {"comboSound", &MordaneSoundSettings::comboSound},
    {"fullFieldPartSound", &MordaneSoundSettings::fullFieldPartSound},
    {"bottleIsCompleted", &MordaneSoundSettings::bottleIsCompleted},
};

constexpr std::pair<const char*, HapticPreset MordaneSoundSettings::*> kPresets[] = {
    {"hintVibro", &MordaneSoundSettings::hintVibro},
    {"levelFailedVibro", &MordaneSoundSettings::levelFailedVibro},
    {"putInHoleFigureVibro", &MordaneSoundSettings::putInHoleFigureVibro},
    {"bottleCompletedStage1Vibro", &MordaneSoundSettings::bottleCompletedStage1Vibro},
    {"bottleCompletedStage3Vibro", &MordaneSoundSettings::bottleCompletedStage3Vibro},
    {"comboVibro", &MordaneSoundSettings::comboVibro},
    {"fullFieldPartVibro", &MordaneSoundSettings::fullFieldPartVibro},
};

// Read as they stand, with no range check; the clamp comes when the vibration is built.
constexpr std::pair<const char*, float MordaneSoundSettings::*> kNumbers[] = {
    {"bottleCompletedStage2VibroFrequency", &MordaneSoundSettings::bottleCompletedStage2VibroFrequency},
    {"bottleCompletedStage2VibroAmplitude", &MordaneSoundSettings::bottleCompletedStage2VibroAmplitude},
    {"bottleCompletedStage2VibroDuration", &MordaneSoundSettings::bottleCompletedStage2VibroDuration},
};

// One key serves two members: "levelFailed" in the JSON holds a path that goes to
// levelFailedClipPath, and LoadClips later fills levelFailed from it.
struct BareClip {
  const char* key;
  std::string MordaneSoundSettings::*path;
  std::shared_ptr<const engine::AudioClip> MordaneSoundSettings::*clip;
};

const BareClip kBareClips[] = {
    {"levelFailed", &MordaneSoundSettings::levelFailedClipPath, &MordaneSoundSettings::levelFailed},
    {"restartSound", &MordaneSoundSettings::restartSoundClipPath, &MordaneSoundSettings::restartSound},
    {"newBestScoreSound", &MordaneSoundSettings::newBestScoreSoundClipPath, &MordaneSoundSettings::newBestScoreSound},
    {"faderSound", &MordaneSoundSettings::faderSoundClipPath, &MordaneSoundSettings::faderSound},
    {"selectFigureSound", &MordaneSoundSettings::selectFigureSoundClipPath, &MordaneSoundSettings::selectFigureSound},
};

}  // namespace

void MordaneSoundSettings::LoadClips(const engine::ResourceStore& resources) {
  SoundSettings::LoadClips(resources);
  // Assigned whatever the load returns, so a repeated call replaces the earlier clips.
  for (const auto& [key, audio] : kAudios)
    (this->*audio).clip = Corvath::Sound::LoadClipOrNull(resources, (this->*audio).clipPath);
  for (const BareClip& bare : kBareClips) this->*bare.clip = Corvath::Sound::LoadClipOrNull(resources, this->*bare.path);
}

void from_json(const nlohmann::json& json, MordaneSoundSettings& value) {
  // The cast selects the base type's overload; without it this function would call itself without
  // end.
  from_json(json, static_cast<Corvath::Sound::SoundSettings&>(value));
  // A missing key resets the field to a default entry instead of leaving the old one.
  for (const auto& [key, audio] : kAudios) value.*audio = json.value(key, Audio{});
  for (const auto& [key, preset] : kPresets) value.*preset = Corvath::Sound::HapticPresetAt(json, key);
  // The default's type decides the type read: with a plain 0 instead of 0.0f, a stored 0.25 would
  // come back as 0.
  for (const auto& [key, number] : kNumbers) value.*number = json.value(key, 0.0f);
  for (const BareClip& bare : kBareClips) value.*bare.path = json.value(bare.key, std::string());
}

}  // namespace Game
