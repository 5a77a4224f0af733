/*
 * Builds small WAV files in memory and checks what the clip makes of them. The Put helpers append
 * little-endian fields and chunks to a string, Wav assembles them into a file, and Decode hands
 * the bytes to the clip. The last test goes through files on disk and a resource store instead.
 */
#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/io/testing/TempDir.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// The defaults describe a valid mono 16-bit PCM file, so a test names only the fields it changes.
struct WavSpec {
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
};

// Lowest byte first, whatever the byte order of the machine: 8000 (0x1f40) becomes 40 1f 00 00.
void PutU32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

void PutU16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>(value >> 8);
}

// A nonzero declaredSize replaces the real size in the header, which lets a test announce more
// data than follows. The padding byte after an odd body is not counted in the size: "odd" declares
// 3 bytes but takes up 8 + 3 + 1 = 12.
void PutChunk(std::string& out, const char* tag, const std::string& body, std::uint32_t declaredSize = 0) {
  out += tag;
  PutU32(out, declaredSize ? declaredSize : static_cast<std::uint32_t>(body.size()));
  out += body;
  if (body.size() % 2) out += '\0';
}

// A WAV file with an odd-sized chunk between the format and the data, as editors write them.
std::string Wav(const WavSpec& layout, const std::string& data, std::uint32_t declaredDataSize = 0) {
  std::string format;
  PutU16(format, layout.format);
  PutU16(format, layout.channels);
  PutU32(format, layout.rate);
  // Bytes per second, then bytes per frame: the default layout gives 8000 * 1 * 16 / 8 = 16000 and
  // 2.
  PutU32(format, layout.rate * layout.channels * layout.bits / 8);
  PutU16(format, static_cast<std::uint16_t>(layout.channels * layout.bits / 8));
  PutU16(format, layout.bits);
  std::string chunks;
  PutChunk(chunks, "fmt ", format);
  PutChunk(chunks, "LIST", "odd");
  PutChunk(chunks, "data", data, declaredDataSize);
  std::string file = "RIFF";
  // The RIFF size counts the "WAVE" tag, 4 bytes, and all chunks, but not the 8 bytes before it.
  PutU32(file, static_cast<std::uint32_t>(4 + chunks.size()));
  return file + "WAVE" + chunks;
}

std::string Pcm16(std::initializer_list<std::int16_t> samples) {
  std::string out;
  for (std::int16_t sample : samples) PutU16(out, static_cast<std::uint16_t>(sample));
  return out;
}

std::shared_ptr<const AudioClip> Decode(const std::string& bytes, std::string name = "Sounds/test") {
  return AudioClip::FromWav(std::move(name),
                            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

TEST(AudioClipTest, DecodesEightAndSixteenBitPcmInMonoAndStereo) {
  // The explicit length keeps the zero byte from ending the string. Eight-bit samples are unsigned
  // around 128, so 0x40 gives (64 - 128) / 128 = -0.5, and 4 frames at 4000 per second last 0.001
  // s.
  auto mono8 = Decode(Wav({.rate = 4000, .bits = 8}, std::string("\x80\xff\x00\x40", 4)));
  EXPECT_EQ(mono8->Channels(), 1);
  EXPECT_EQ(mono8->Frames(), 4u);
  EXPECT_DOUBLE_EQ(mono8->Length(), 0.001);
  EXPECT_FLOAT_EQ(mono8->Sample(0, 0), 0);
  EXPECT_FLOAT_EQ(mono8->Sample(1, 0), 127.0f / 128);
  EXPECT_FLOAT_EQ(mono8->Sample(2, 0), -1);
  EXPECT_FLOAT_EQ(mono8->Sample(3, 0), -0.5f);

  auto stereo16 = Decode(Wav({.channels = 2, .rate = 22050}, Pcm16({16384, -32768, 32767, 0, 1})));
  EXPECT_EQ(stereo16->Channels(), 2);
  EXPECT_EQ(stereo16->SampleRate(), 22050);
  EXPECT_EQ(stereo16->Frames(), 2u);  // the odd trailing sample is no whole frame
  EXPECT_FLOAT_EQ(stereo16->Sample(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(stereo16->Sample(0, 1), -1);
  EXPECT_FLOAT_EQ(stereo16->Sample(1, 0), 32767.0f / 32768);
}

TEST(AudioClipTest, BadFilesAreErrorsThatNameTheResource) {
  const std::string sound = Pcm16({1, 2});
  struct Case {
    std::string bytes;
    const char* reason;
  };
  // The size of 4000 is declared over 4 bytes of data. The cut at 36 keeps the 12-byte file header
  // and the 24-byte format chunk, so the file ends cleanly before any data chunk.
  const Case cases[] = {
      {"", "not a RIFF/WAVE file"},
      {"RIFF\x04\0\0\0AVI ", "not a RIFF/WAVE file"},
      {Wav({.format = 3, .bits = 32}, sound), "not PCM"},
      {Wav({.bits = 24}, sound), "24-bit"},
      {Wav({.channels = 6}, sound), "6 channels"},
      {Wav({}, sound, 4000), "past the end"},
      {Wav({}, sound).substr(0, 36), "no sample data"},
  };
  for (const Case& test : cases) {
    try {
      Decode(test.bytes, "Sounds/bad");
      // Does not end the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted a file that should fail with " << test.reason;
    } catch (const AudioClipError& error) {
      EXPECT_EQ(error.ResourcePath(), "Sounds/bad");
      EXPECT_THAT(error.what(), HasSubstr("'Sounds/bad'"));
      EXPECT_THAT(error.what(), HasSubstr(test.reason));
    }
  }
}

TEST(AudioClipTest, LoadsFromTheResourceStore) {
  testing::TempDir folder;
  folder.Write("Sounds/tap.wav", Wav({}, Pcm16({0, 100, 200})));
  folder.Write("Sounds/broken.wav", "RIFF");
  const ResourceStore store(folder.Path());

  auto clip = AudioClip::Load(store, "Sounds/tap");
  EXPECT_EQ(clip->Name(), "Sounds/tap");
  EXPECT_EQ(clip->Frames(), 3u);
  // The broken file is found but fails in decoding; the missing one fails earlier, in the store,
  // with the base error type.
  EXPECT_THROW(AudioClip::Load(store, "Sounds/broken"), AudioClipError);
  EXPECT_THROW(AudioClip::Load(store, "Sounds/missing"), ResourceError);
}

}  // namespace
}  // namespace engine
