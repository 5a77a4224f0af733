#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct DecodedAudio {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved, in [-1, 1]
};

// Reads a RIFF/WAVE file of uncompressed PCM, 8-bit (unsigned) or 16-bit (signed), mono or stereo, any
// rate. Throws std::invalid_argument saying what is wrong.
DecodedAudio DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace engine
