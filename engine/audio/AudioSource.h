#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/objects/Component.h"

namespace engine {

// Plays clips through the current AudioSystem, on unscaled time. `Play` plays the source's clip (one at a
// time; IsPlaying and Time describe it); `PlayOneShot` adds sounds that play out on their own. Disabling
// the source, or its object, stops everything it plays. With play-on-awake the clip starts on the first
// frame after the source is enabled, so code that adds the component can still set it up.
class AudioSource final : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play);
  const std::shared_ptr<const AudioMixerGroup>& Output() const { return output_; }
  void SetOutput(std::shared_ptr<const AudioMixerGroup> group);

  // Starts the clip from the beginning (or from the time set while stopped); a playing clip restarts.
  void Play() { PlayDelayed(0); }
  // The same after `seconds` of silence, during which the source counts as playing.
  void PlayDelayed(float seconds);
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  // Stops the clip and every one-shot sound.
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  // Seconds into the clip.
  float Time() const;
  void SetTime(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::shared_ptr<AudioVoice> StartVoice(std::shared_ptr<const AudioClip> clip, float volumeScale, double delay);
  template <class F>
  void ForEachVoice(F&& apply);

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool playPending_ = false;
  float startTime_ = 0;
  std::shared_ptr<const AudioMixerGroup> output_;
  std::shared_ptr<AudioVoice> voice_;
  struct OneShot {
    std::shared_ptr<AudioVoice> voice;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
