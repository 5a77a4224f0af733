#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/objects/Component.h"

namespace Corvath::Sound {

// One playing sound effect. It destroys its object once its player stops or its time is up.
class SoundObject final : public engine::Component {
 public:
  // `duration` negative: the clip's length; otherwise the shorter of the two.
  void Play(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch, float delay, float duration);
  float TimeLeft() const { return time_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::AudioSource* source_ = nullptr;
  float time_ = 0;
};

}  // namespace Corvath::Sound
