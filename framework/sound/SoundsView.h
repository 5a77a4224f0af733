#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/Component.h"

namespace Corvath::Sound {

// The root of the resource template "Sounds": the mixer (exposing the levels "music" and "sound"), the
// music player routed to the music group, and the template that each playing sound is made from.
class SoundsView final : public engine::Component {
 public:
  const std::shared_ptr<engine::AudioMixer>& Mixer() const { return mixer_; }
  engine::AudioSource* Source() const { return audioSource_; }
  // A template path, instantiated under this object for every sound played.
  const std::string& SoundTemplate() const { return soundTemplate_; }
  // The group sound effects play through.
  std::shared_ptr<const engine::AudioMixerGroup> SoundOutput() const;

  void SetMixer(std::shared_ptr<engine::AudioMixer> mixer) { mixer_ = std::move(mixer); }
  // Routes the player to the mixer's `group` (none: the master).
  void SetSource(engine::AudioSource* source, const std::string& group);
  void SetSoundTemplate(std::string path) { soundTemplate_ = std::move(path); }
  void SetSoundGroup(std::string group) { soundGroup_ = std::move(group); }

 private:
  std::shared_ptr<engine::AudioMixer> mixer_ = std::make_shared<engine::AudioMixer>();
  engine::AudioSource* audioSource_ = nullptr;
  std::string soundTemplate_;
  std::string soundGroup_;
};

}  // namespace Corvath::Sound
