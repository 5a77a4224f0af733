#include "engine/audio/VoiceMixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

std::shared_ptr<AudioVoice> Voice(std::vector<float> samples, int rate, int channels = 1) {
  auto voice =
      std::make_shared<AudioVoice>(std::make_shared<const AudioClip>("clip", rate, channels, std::move(samples)));
  return voice;
}

TEST(VoiceMixerTest, SumsVoicesWithTheirGainsAndResamplesLinearly) {
  VoiceMixer mixer;
  auto slow = Voice({0, 1, 0.5f}, 4);  // half the output rate: every other output frame interpolated
  slow->volume = 0.5f;
  auto stereo = Voice({0.25f, -0.25f, 0.25f, -0.25f}, 8, 2);
  mixer.Add(slow);
  mixer.Add(stereo);

  std::vector<float> out(16, 0);  // 8 stereo frames at 8 Hz
  mixer.Mix(out, 2, 8);
  // The slow voice (mono, on both sides) reads 0, .5, 1, .75, .5, .5 at half volume; the stereo one lasts
  // two frames.
  const std::vector<float> left = {0.25f, 0.5f, 0.5f, 0.375f, 0.25f, 0.25f, 0, 0};
  std::vector<float> leftOut, rightOut;
  for (std::size_t i = 0; i < out.size(); i += 2) {
    leftOut.push_back(out[i]);
    rightOut.push_back(out[i + 1]);
  }
  EXPECT_THAT(leftOut, Pointwise(FloatNear(1e-6f), left));
  EXPECT_THAT(rightOut, Pointwise(FloatNear(1e-6f), std::vector<float>{-0.25f, 0, 0.5f, 0.375f, 0.25f, 0.25f, 0, 0}));
  EXPECT_TRUE(stereo->finished.load());
  EXPECT_TRUE(slow->finished.load());

  mixer.Refresh();
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(VoiceMixerTest, DelaysSilenceTheStartAndLoopsWrap) {
  VoiceMixer mixer;
  auto voice = Voice({1, 2, 3}, 10);
  voice->delay.store(0.2);
  voice->loop.store(true);
  mixer.Add(voice);

  std::vector<float> out(7, 0);
  mixer.Mix(out, 1, 10);
  EXPECT_THAT(out, ElementsAre(0, 0, 1, 2, 3, 1, 2));
  EXPECT_FALSE(voice->finished.load());

  mixer.Advance(0.45);  // four and a half frames on from frame 2: frame 0.5 of the next cycle
  EXPECT_NEAR(voice->position.load(), 0.5, 1e-9);
  voice->paused.store(true);
  mixer.Advance(1);
  EXPECT_NEAR(voice->position.load(), 0.5, 1e-9);
}

}  // namespace
}  // namespace engine
