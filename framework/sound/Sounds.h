#pragma once

#include <memory>
#include <optional>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "framework/sound/ISounds.h"
#include "framework/sound/SoundsView.h"

namespace Corvath::Sound {

// Plays through the "Sounds" template's mixer and music player. The switches set the mixer's "music" and
// "sound" levels: the master level when on, silence when off. Muting (around ads) silences both without
// touching the stored switches, so a run that ends during an ad starts the next one with the player's own
// settings.
class Sounds final : public ISounds, public engine::IInitializable {
 public:
  static constexpr float MinVolume = -80;

  using Inject = engine::Constructor<std::shared_ptr<SoundsView>, std::shared_ptr<engine::TemplateStore>>;
  Sounds(std::shared_ptr<SoundsView> view, std::shared_ptr<engine::TemplateStore> templates)
      : view_(std::move(view)), templates_(std::move(templates)) {}

  // Takes the mixer and the music player.
  void Initialize() override;

  // The switches fail until ApplySettings has made them.
  bool SoundsEnabled() const override;
  void SetSoundsEnabled(bool enabled) override;
  bool MusicEnabled() const override;
  void SetMusicEnabled(bool enabled) override;
  void PlayTheme(std::shared_ptr<const engine::AudioClip> clip, float volume) override;
  void PlaySound(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch, float delay,
                 float duration) override;
  void Mute() override;
  void Unmute() override;
  void ApplySettings(bool music, bool sound) override;
  void SetMasterVolume(float musicVolume, float soundsVolume) override;

  bool Muted() const { return muted_; }

 private:
  static Utils::StoredPreference<bool>& Made(std::optional<Utils::StoredPreference<bool>>& entry, const char* key);
  void ApplyMusicLevel(bool enabled) const;
  void ApplySoundLevel(bool enabled) const;

  std::shared_ptr<SoundsView> view_;
  std::shared_ptr<engine::TemplateStore> templates_;
  engine::AudioSource* source_ = nullptr;
  std::shared_ptr<engine::AudioMixer> mixer_;
  mutable std::optional<Utils::StoredPreference<bool>> musicEnabled_;
  mutable std::optional<Utils::StoredPreference<bool>> soundsEnabled_;
  bool muted_ = false;
  float soundsVolume_ = 0;
  float musicVolume_ = 0;
};

}  // namespace Corvath::Sound
