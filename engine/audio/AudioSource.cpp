/*
 * Turns the source's settings into voices, hands them to the current audio system and keeps shared
 * pointers to steer them afterwards. Pitch, position and the flags are atomics that the mixing
 * side reads directly, whereas volume and output reach the sound when the mixer next refreshes
 * gains. Stopping only marks a voice finished; the mixer drops it later. Play-on-awake goes
 * through a pending flag that is set on enable and consumed by the next update.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

template <class F>
void AudioSource::ForEachVoice(F&& apply) {
  if (voice_) apply(*voice_, 1.0f);
  for (OneShot& shot : oneShots_) apply(*shot.voice, shot.scale);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // With a volume of 0.5, a one-shot scaled by 0.5 gets 0.25 and the main voice 0.5.
  ForEachVoice([&](AudioVoice& voice, float scale) { voice.volume = volume_ * scale; });
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  ForEachVoice([&](AudioVoice& voice, float) { voice.pitch.store(pitch_); });
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  // One-shots are left out, so they end by themselves whatever this setting is.
  if (voice_) voice_->loop.store(loop);
}

void AudioSource::SetPlayOnAwake(bool play) {
  playOnAwake_ = play;
  // Turning the option off cancels a start that is still waiting; turning it on does not schedule
  // one before the next enable.
  playPending_ = playPending_ && play;
}

void AudioSource::SetOutput(std::shared_ptr<const AudioMixerGroup> group) {
  output_ = std::move(group);
  ForEachVoice([&](AudioVoice& voice, float) { voice.output = output_; });
}

// Returns null when there is no clip or no audio system; only the latter is logged.
std::shared_ptr<AudioVoice> AudioSource::StartVoice(std::shared_ptr<const AudioClip> clip, float volumeScale,
                                                    double delay) {
  AudioSystem* audio = AudioSystem::CurrentOrNull();
  if (!clip || audio == nullptr) {
    if (clip) Log::Warning("No audio system: '" + clip->Name() + "' on '" + GetGameObject().Name() + "' is not played");
    return nullptr;
  }
  auto voice = std::make_shared<AudioVoice>(std::move(clip));
  // Volume and output must be set before the voice is added, because adding computes its first
  // gain from them.
  voice->volume = volume_ * volumeScale;
  voice->output = output_;
  voice->pitch.store(pitch_);
  voice->delay.store(std::max(delay, 0.0));
  // Backward play begins on the last frame, such as 499 of 500; from frame 0 the first step would
  // leave the clip.
  if (pitch_ < 0) voice->position.store(static_cast<double>(voice->clip->Frames()) - 1);
  audio->Play(voice);
  return voice;
}

void AudioSource::PlayDelayed(float seconds) {
  playPending_ = false;
  // The old voice ends even if the new one cannot start.
  if (voice_) voice_->finished.store(true);
  voice_ = StartVoice(clip_, 1, seconds);
  if (!voice_) return;
  voice_->loop.store(loop_);
  // Seconds become clip frames: 0.2 s at 1000 Hz is frame 200. The stored time is cleared only
  // after a successful start.
  if (startTime_ > 0) voice_->position.store(startTime_ * clip_->SampleRate());
  startTime_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  // Finished one-shots are pruned here, which keeps the list from growing with each call.
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.voice->finished.load(); });
  if (auto voice = StartVoice(std::move(clip), volumeScale, 0)) oneShots_.push_back({std::move(voice), volumeScale});
}

void AudioSource::Stop() {
  playPending_ = false;
  ForEachVoice([](AudioVoice& voice, float) { voice.finished.store(true); });
  voice_.reset();
  oneShots_.clear();
  startTime_ = 0;
}

void AudioSource::Pause() {
  if (voice_) voice_->paused.store(true);
}

void AudioSource::UnPause() {
  if (voice_) voice_->paused.store(false);
}

bool AudioSource::IsPlaying() const { return voice_ && voice_->IsAudible(); }

float AudioSource::Time() const {
  // After a clip has run out this gives the stored start time, not the clip's end.
  if (!voice_ || voice_->finished.load()) return startTime_;
  return static_cast<float>(voice_->position.load() / voice_->clip->SampleRate());
}

void AudioSource::SetTime(float seconds) {
  if (voice_ && !voice_->finished.load()) {
    voice_->position.store(std::max(seconds, 0.0f) * voice_->clip->SampleRate());
  } else {
    startTime_ = std::max(seconds, 0.0f);
  }
}

void AudioSource::OnEnable() { playPending_ = playOnAwake_; }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (playPending_) Play();
}

}  // namespace engine
