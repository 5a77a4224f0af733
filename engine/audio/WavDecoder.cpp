/*
 * Decodes a RIFF/WAVE byte buffer into interleaved float samples by walking its chunks. The format
 * chunk must come before the sample data, because the samples cannot be interpreted without it;
 * other chunks are skipped. Decoding returns at the first data chunk, and input it cannot use ends
 * in std::invalid_argument. The low-level readers do no bounds checks, so callers establish the
 * size first.
 */
#include "engine/audio/WavDecoder.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
namespace {

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Little-endian: bytes 44 AC 00 00 give 44100. The top byte is widened to unsigned before
  // shifting so that it cannot run into the sign bit of an int.
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data() + at), 4) == tag;
}

struct Format {
  int channels;
  int sampleRate;
  int bitsPerSample;
};

Format ReadFormat(std::span<const std::uint8_t> chunk) {
  // The fields read below end at byte 16; any extra bytes are ignored.
  if (chunk.size() < 16) throw std::invalid_argument("format chunk too short");
  const std::uint16_t encoding = ReadU16(chunk, 0);
  const Format format{ReadU16(chunk, 2), static_cast<int>(ReadU32(chunk, 4)), ReadU16(chunk, 14)};
  if (encoding != 1) throw std::invalid_argument("not PCM (format code " + std::to_string(encoding) + ")");
  if (format.channels != 1 && format.channels != 2) {
    throw std::invalid_argument(std::to_string(format.channels) + " channels (mono or stereo only)");
  }
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
    throw std::invalid_argument(std::to_string(format.bitsPerSample) + "-bit samples (8 or 16 only)");
  }
  // Also catches rates too large for an int, which the cast above turned negative.
  if (format.sampleRate <= 0) throw std::invalid_argument("sample rate 0");
  return format;
}

std::vector<float> ReadSamples(std::span<const std::uint8_t> data, const Format& format) {
  const std::size_t width = static_cast<std::size_t>(format.bitsPerSample / 8);
  const std::size_t frameBytes = width * static_cast<std::size_t>(format.channels);
  // Whole frames only: 10 bytes of 16-bit stereo hold two 4-byte frames, so 4 samples, and the
  // last 2 bytes are dropped.
  const std::size_t count = data.size() / frameBytes * static_cast<std::size_t>(format.channels);
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    // 8-bit samples are unsigned around 128, so 0 becomes -1 and 128 becomes 0; 16-bit ones are
    // signed, so -32768 becomes -1.
    samples[i] = width == 1 ? (static_cast<float>(data[i]) - 128.0f) / 128.0f
                            : static_cast<float>(static_cast<std::int16_t>(ReadU16(data, i * 2))) / 32768.0f;
  }
  return samples;
}

}  // namespace

DecodedAudio DecodeWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
    throw std::invalid_argument("not a RIFF/WAVE file");
  }
  std::optional<Format> format;
  std::size_t at = 12;
  // A chunk header takes 8 bytes; a shorter remainder is ignored.
  while (at + 8 <= bytes.size()) {
    const std::size_t size = ReadU32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Compared by subtraction, which cannot underflow as the loop condition keeps the body within
    // the buffer, and avoids overflow from a huge declared size.
    if (size > bytes.size() - body) throw std::invalid_argument("chunk runs past the end of the file");
    const auto chunk = bytes.subspan(body, size);
    if (HasTag(bytes, at, "fmt ")) {
      format = ReadFormat(chunk);
    } else if (HasTag(bytes, at, "data")) {
      if (!format) throw std::invalid_argument("sample data before the format chunk");
      return {format->sampleRate, format->channels, ReadSamples(chunk, *format)};
    }
    // A 5-byte chunk occupies 6, and the size field does not count the extra byte.
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  throw std::invalid_argument(format ? "no sample data" : "no format chunk");
}

}  // namespace engine
