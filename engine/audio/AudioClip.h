#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceStore.h"

namespace engine {

// A sound resource that could not be decoded; the message names the resource.
class AudioClipError : public ResourceError {
 public:
  using ResourceError::ResourceError;
};

// Decoded sound: interleaved float samples at the clip's own rate. Immutable, so voices on the mixing
// thread can share it.
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  // Throws AudioClipError naming `name` when the bytes are no usable WAV file.
  static std::shared_ptr<const AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);
  // A WAV resource of the store ("Sounds/tap"); throws ResourceError (AudioClipError for bad content).
  static std::shared_ptr<const AudioClip> Load(const ResourceStore& store, std::string_view path);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  double Length() const { return static_cast<double>(Frames()) / sampleRate_; }
  float Sample(std::size_t frame, int channel) const {
    return samples_[frame * static_cast<std::size_t>(channels_) + channel];
  }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace engine
