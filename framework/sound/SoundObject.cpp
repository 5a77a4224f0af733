/*
 * Plays one clip on the object's audio source, adding a source if there is none, and counts down
 * its time.
 */
#include "framework/sound/SoundObject.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace Corvath::Sound {

void SoundObject::Awake() {
  source_ = GetComponent<engine::AudioSource>();
  if (source_ == nullptr) source_ = &GetGameObject().AddComponent<engine::AudioSource>();
}

void SoundObject::Play(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch, float delay,
                       float duration) {
  // Read before the clip is moved away; the clip must not be null. For a 2 s clip, duration -1
  // gives 2, 0.5 gives 0.5 and 5 gives 2.
  const float length = static_cast<float>(clip->Length());
  time_ = duration < 0 ? length : std::min(duration, length);
  source_->SetPlayOnAwake(false);
  source_->SetClip(std::move(clip));
  source_->SetVolume(volume);
  source_->SetPitch(pitch);
  source_->PlayDelayed(delay);
}

void SoundObject::Update() {
  if (!source_->IsPlaying() || time_ <= 0) {
    engine::Destroy(GetGameObject());
    return;
  }
  time_ -= engine::Time::DeltaTime();
}

}  // namespace Corvath::Sound
