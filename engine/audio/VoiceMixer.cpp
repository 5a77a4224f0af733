/*
 * Holds the active voices and moves them on, either while adding them to a sample buffer or by
 * elapsed time alone. Both paths first spend a voice's start delay, then step its position by clip
 * rate times pitch, and let one shared routine wrap or end it. The mutex guards the list, while
 * each voice's own atomics carry changes made from outside the lock. An ended voice stays listed,
 * but is skipped, until the next refresh.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Uses up to `seconds` of the voice's start delay; answers the seconds left over for playing.
double ConsumeDelay(AudioVoice& voice, double seconds) {
  // A 0.2 s delay and a 0.7 s buffer leave 0.5 s to play and no delay.
  const double delay = voice.delay.load();
  if (delay <= 0) return seconds;
  const double used = std::min(delay, seconds);
  voice.delay.store(delay - used);
  return seconds - used;
}

// Wraps a looping voice's position into the clip, or ends a voice that ran off either end. False when ended.
bool Settle(AudioVoice& voice, double& position) {
  const double frames = static_cast<double>(voice.clip->Frames());
  // An empty clip ends even when looping, which also keeps zero out of the fmod below.
  if (frames <= 0) {
    voice.finished.store(true);
    return false;
  }
  if (position >= 0 && position < frames) return true;
  if (!voice.loop.load()) {
    voice.finished.store(true);
    return false;
  }
  // fmod keeps the sign, so backward play needs the correction: in a 3-frame clip 7 becomes 1,
  // while -1 stays -1 and is then raised to 2.
  position = std::fmod(position, frames);
  if (position < 0) position += frames;
  return true;
}

float Interpolated(const AudioClip& clip, double position, int channel, bool loop) {
  // The position must already lie within the clip, which the mixing loop ensures by settling it
  // before each read.
  const std::size_t frames = clip.Frames();
  const auto first = static_cast<std::size_t>(position);
  std::size_t second = first + 1;
  // Past the last frame, a loop blends towards frame 0 for a seamless join; otherwise the last
  // sample is held.
  if (second >= frames) second = loop ? 0 : frames - 1;
  const float t = static_cast<float>(position - static_cast<double>(first));
  return clip.Sample(first, channel) + (clip.Sample(second, channel) - clip.Sample(first, channel)) * t;
}

void MixVoice(AudioVoice& voice, std::span<float> out, int channels, int sampleRate) {
  const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
  // A voice still waiting out its delay starts part way into the buffer, or not at all.
  const double playing = ConsumeDelay(voice, static_cast<double>(frames) / sampleRate);
  // For 7 frames at 10 Hz with a 0.2 s delay, 0.5 s of playing is 5 frames, so output starts at
  // frame 2. Rounding keeps a tiny floating-point error from losing a frame.
  std::size_t frame = frames - std::min(frames, static_cast<std::size_t>(std::llround(playing * sampleRate)));
  const AudioClip& clip = *voice.clip;
  // Clip frames per output frame: a 4 Hz clip in an 8 Hz buffer at pitch 1 moves by 0.5.
  const double step = static_cast<double>(clip.SampleRate()) / sampleRate * voice.pitch.load();
  const float gain = voice.gain.load();
  const bool loop = voice.loop.load();
  double position = voice.position.load();
  for (; frame < frames && Settle(voice, position); ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      // Mono goes to every output channel, and channels beyond the clip's last repeat that one.
      const int source = std::min(channel, clip.Channels() - 1);
      out[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] +=
          gain * Interpolated(clip, position, source, loop);
    }
    position += step;
  }
  // May lie just outside the clip after the final step; the next mix or advance settles it.
  voice.position.store(position);
}

}  // namespace

void VoiceMixer::Add(std::shared_ptr<AudioVoice> voice) {
  // Set before the voice is listed, so its first mix already has the right level rather than the
  // initial gain of 0.
  voice->gain.store(voice->TargetGain());
  std::lock_guard lock(mutex_);
  voices_.push_back(std::move(voice));
}

void VoiceMixer::Refresh() {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [](const std::shared_ptr<AudioVoice>& voice) { return voice->finished.load(); });
  for (const auto& voice : voices_) voice->gain.store(voice->TargetGain());
}

std::size_t VoiceMixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void VoiceMixer::Mix(std::span<float> out, int channels, int sampleRate) {
  std::lock_guard lock(mutex_);
  for (const auto& voice : voices_) {
    // Paused voices are skipped entirely, which freezes their delay as well as their position.
    if (voice->IsAudible()) MixVoice(*voice, out, channels, sampleRate);
  }
}

void VoiceMixer::Advance(double seconds) {
  std::lock_guard lock(mutex_);
  for (const auto& voice : voices_) {
    if (!voice->IsAudible()) continue;
    double position =
        voice->position.load() + ConsumeDelay(*voice, seconds) * voice->clip->SampleRate() * voice->pitch.load();
    // The result is not needed: an ended voice has been flagged, and the position is stored in
    // either case.
    Settle(*voice, position);
    voice->position.store(position);
  }
}

}  // namespace engine
