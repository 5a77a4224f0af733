#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceStore.h"
#include "framework/sound/SoundSettings.h"
#include "platform/haptics/HapticPreset.h"

namespace Game {

// The game's sound settings: the framework's asset "Settings/SoundSettings" with the game's sounds and
// haptic presets added, read as this type by the game.
struct MordaneSoundSettings : Corvath::Sound::SoundSettings {
  using Audio = Corvath::Sound::Audio;
  using HapticPreset = platform::HapticPreset;

  Audio levelCompleted;
  Audio hintSound;
  HapticPreset hintVibro = HapticPreset::None;
  // A bare clip: played at volume 1 and pitch 1.
  std::string levelFailedClipPath;
  std::shared_ptr<const engine::AudioClip> levelFailed;
  HapticPreset levelFailedVibro = HapticPreset::None;
  Audio putInHoleFigureSound;
  HapticPreset putInHoleFigureVibro = HapticPreset::None;
  Audio putBlockInBottle;
  Audio takeBlockFromBottle;
  HapticPreset bottleCompletedStage1Vibro = HapticPreset::None;
  Audio bottleSealedWithCorkShining;
  float bottleCompletedStage2VibroFrequency = 0;
  float bottleCompletedStage2VibroAmplitude = 0;
  float bottleCompletedStage2VibroDuration = 0;
  Audio bottleSealedWithCorkFireworks;
  HapticPreset bottleCompletedStage3Vibro = HapticPreset::None;
  Audio bottleSealedWithCork;
  Audio comboSound;
  HapticPreset comboVibro = HapticPreset::None;
  Audio fullFieldPartSound;
  HapticPreset fullFieldPartVibro = HapticPreset::None;
  Audio bottleIsCompleted;
  // Bare clips too: they draw no pitch, so they leave the gameplay random as it was.
  std::string restartSoundClipPath;
  std::shared_ptr<const engine::AudioClip> restartSound;
  std::string newBestScoreSoundClipPath;
  std::shared_ptr<const engine::AudioClip> newBestScoreSound;
  std::string faderSoundClipPath;
  std::shared_ptr<const engine::AudioClip> faderSound;
  std::string selectFigureSoundClipPath;
  std::shared_ptr<const engine::AudioClip> selectFigureSound;

  void LoadClips(const engine::ResourceStore& resources) override;
};

void from_json(const nlohmann::json& json, MordaneSoundSettings& value);

}  // namespace Game
