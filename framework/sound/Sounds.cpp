/*
 * Keeps the music and sound switches as stored preferences and turns them into mixer levels, and
 * starts the theme and the effects. A level depends on the switch, the master volume and the mute
 * together. Initialize has to come first to fetch the mixer, then SetMasterVolume, then
 * ApplySettings, which makes the switches.
 */
#include "framework/sound/Sounds.h"

#include <stdexcept>
#include <string>

#include "engine/objects/GameObject.h"
#include "framework/sound/SoundObject.h"

namespace Corvath::Sound {
namespace {

// A straight line from MinVolume at volume 0 up to 0 at volume 1; with MinVolume at -80, a volume
// of 0.5 gives -40.
float LevelOf(float volume) { return (1 - volume) * Sounds::MinVolume; }

}  // namespace

void Sounds::Initialize() {
  source_ = view_->Source();
  mixer_ = view_->Mixer();
}

Utils::StoredPreference<bool>& Sounds::Made(std::optional<Utils::StoredPreference<bool>>& entry, const char* key) {
  // Reading or setting a switch before ApplySettings is an error in the order of calls, so it
  // throws instead of inventing a value.
  if (!entry) throw std::logic_error(std::string("the '") + key + "' switch is used before it is made");
  return *entry;
}

bool Sounds::SoundsEnabled() const { return Made(soundsEnabled_, "sound").Value(); }

void Sounds::SetSoundsEnabled(bool enabled) { Made(soundsEnabled_, "sound").SetValue(enabled); }

bool Sounds::MusicEnabled() const { return Made(musicEnabled_, "music").Value(); }

void Sounds::SetMusicEnabled(bool enabled) { Made(musicEnabled_, "music").SetValue(enabled); }

void Sounds::ApplySettings(bool music, bool sound) {
  // The callback sets the level whenever the switch's value is applied. It captures `this`, so the
  // preference must not outlive this object.
  musicEnabled_.emplace(
      "music", [this](const bool& on) { ApplyMusicLevel(on); }, music);
  soundsEnabled_.emplace(
      "sound", [this](const bool& on) { ApplySoundLevel(on); }, sound);
}

void Sounds::SetMasterVolume(float musicVolume, float soundsVolume) {
  // Just remembered here; the mixer hears of it when a switch is next applied or a mute ends.
  musicVolume_ = LevelOf(musicVolume);
  soundsVolume_ = LevelOf(soundsVolume);
}

void Sounds::ApplyMusicLevel(bool enabled) const {
  // While muted, a flipped switch is still stored, but its level stays at MinVolume until Unmute.
  if (mixer_) mixer_->SetFloat("music", enabled && !muted_ ? musicVolume_ : MinVolume);
}

void Sounds::ApplySoundLevel(bool enabled) const {
  if (mixer_) mixer_->SetFloat("sound", enabled && !muted_ ? soundsVolume_ : MinVolume);
}

void Sounds::PlayTheme(std::shared_ptr<const engine::AudioClip> clip, float volume) {
  if (source_ == nullptr) return;
  source_->SetClip(std::move(clip));
  source_->SetVolume(volume);
  source_->Play();
}

void Sounds::PlaySound(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch, float delay,
                       float duration) {
  // The order matters: a null clip or a mute returns before SoundsEnabled, which throws if the
  // switch is not made yet.
  if (!clip || muted_ || !SoundsEnabled()) return;
  engine::GameObject& object = templates_->Instantiate(view_->SoundTemplate(), &view_->GetTransform());
  if (auto* source = object.GetComponent<engine::AudioSource>()) source->SetOutput(view_->SoundOutput());
  SoundObject* sound = object.GetComponent<SoundObject>();
  // A template without a SoundObject gets one here, since that component plays the clip and
  // removes the object afterwards.
  if (sound == nullptr) sound = &object.AddComponent<SoundObject>();
  sound->Play(std::move(clip), volume, pitch, delay, duration);
}

// Not nested: a second Mute changes nothing, and one Unmute brings back the switches' levels.
void Sounds::Mute() {
  if (muted_) return;
  muted_ = true;
  ApplyMusicLevel(false);
  ApplySoundLevel(false);
}

void Sounds::Unmute() {
  if (!muted_) return;
  // Cleared before the levels are applied, because both Apply methods read it and would otherwise
  // keep the silence.
  muted_ = false;
  ApplyMusicLevel(MusicEnabled());
  ApplySoundLevel(SoundsEnabled());
}

}  // namespace Corvath::Sound
