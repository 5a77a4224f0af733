/*
 * Turns WAV bytes, given directly or loaded from a store, into a checked clip, and reports
 * undecodable content under the resource's name.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/audio/WavDecoder.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
  // Must come before Frames(), which divides by the channel count.
  if (sampleRate_ <= 0 || channels_ <= 0)
    throw std::invalid_argument("audio clip '" + name_ + "' has no rate or channels");
  // Cuts an incomplete last frame: 5 stereo samples make 5 / 2 = 2 frames, so 4 samples stay.
  samples_.resize(Frames() * static_cast<std::size_t>(channels_));
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
  try {
    DecodedAudio audio = DecodeWav(bytes);
    // The name is copied, not moved, because the handler below still needs it.
    return std::make_shared<const AudioClip>(name, audio.sampleRate, audio.channels, std::move(audio.samples));
  } catch (const std::invalid_argument& error) {
    throw AudioClipError(name, "Sound resource '" + name + "' is not a usable WAV file: " + error.what());
  }
}

std::shared_ptr<const AudioClip> AudioClip::Load(const ResourceStore& store, std::string_view path) {
  const Bytes bytes = store.LoadBytes(path);
  return FromWav(std::string(path), bytes);
}

}  // namespace engine
