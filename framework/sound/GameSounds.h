#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "framework/sound/ISounds.h"
#include "framework/sound/IVibrations.h"
#include "framework/sound/SoundSettings.h"

namespace Corvath::Sound {

// The sound facade features call; the game's own derives from it with its named sounds and presets and
// overrides Initialize, calling this one first.
class GameSounds : public engine::IInitializable {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<ISounds>, std::shared_ptr<IVibrations>, std::shared_ptr<SoundSettings>>;
  GameSounds(std::shared_ptr<ISounds> sounds, std::shared_ptr<IVibrations> vibrations,
             std::shared_ptr<SoundSettings> settings)
      : sounds_(std::move(sounds)), vibrations_(std::move(vibrations)), settings_(std::move(settings)) {}

  // Master levels, then the music and sound switches, then the vibrations switch, with the defaults of
  // the settings asset.
  void Initialize() override;

  // The given sound, or the settings' tap, then the tap's haptic preset.
  void Tap(const Audio* overrideSound = nullptr);
  void Play(const Audio& audio);
  void Play(std::shared_ptr<const engine::AudioClip> clip);
  void Play(const Music& music);
  void Haptic(platform::HapticPreset preset);
  void Haptic(const Vibration& vibration);
  void Haptic(const ContinuousVibration& vibration);
  void Haptic(const platform::HapticClip& clip);

  ISounds& Sounds() const { return *sounds_; }
  IVibrations& Vibrations() const { return *vibrations_; }
  const SoundSettings& Settings() const { return *settings_; }

 private:
  std::shared_ptr<ISounds> sounds_;
  std::shared_ptr<IVibrations> vibrations_;
  std::shared_ptr<SoundSettings> settings_;
};

}  // namespace Corvath::Sound
