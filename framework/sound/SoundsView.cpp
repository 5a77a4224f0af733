/*
 * Resolves the mixer groups for sound effects and the music player. An empty group name means the
 * master; SoundOutput looks its group up on every call.
 */
#include "framework/sound/SoundsView.h"

namespace Corvath::Sound {

std::shared_ptr<const engine::AudioMixerGroup> SoundsView::SoundOutput() const {
  return soundGroup_.empty() ? mixer_->Master() : mixer_->FindGroup(soundGroup_);
}

void SoundsView::SetSource(engine::AudioSource* source, const std::string& group) {
  audioSource_ = source;
  if (audioSource_ != nullptr) audioSource_->SetOutput(group.empty() ? mixer_->Master() : mixer_->FindGroup(group));
}

}  // namespace Corvath::Sound
