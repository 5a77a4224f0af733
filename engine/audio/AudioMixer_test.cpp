/*
 * Checks the decibel conversion, then drives one mixer built from JSON through its exposed
 * parameters. The groups are held by shared pointer across level changes, so the same object must
 * report each new gain. The last checks expect unknown names and a repeated group name to be
 * refused.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

TEST(AudioMixerTest, DecibelsBecomeLinearGainWithMinusEightySilent) {
  struct Case {
    float decibels;
    float gain;
  };
  const Case cases[] = {{0, 1},       {-6.0206f, 0.5f},     {-20, 0.1f}, {-40, 0.01f},
                        {6.0206f, 2}, {-79.9f, 1.0116e-4f}, {-80, 0},    {-120, 0}};
  // The -79.9 dB row still follows the formula, while -80 dB, which the formula would turn into
  // 1e-4, must give exactly 0.
  for (const Case& test : cases) {
    // The margin is 0.1% of the expected gain, plus a tiny constant so that rows expecting 0 still
    // have one.
    EXPECT_NEAR(AudioMixer::DecibelsToLinear(test.decibels), test.gain, test.gain * 1e-3f + 1e-9f) << test.decibels;
  }
}

TEST(AudioMixerTest, ExposedLevelsSetGetAndClearAndChainThroughParents) {
  auto mixer = AudioMixer::FromJson(nlohmann::json::parse(R"({
    "groups": [{"name": "Effects", "volume": -6.0206}, {"name": "Sound", "parent": "Effects"},
               {"name": "Music", "volume": -20}],
    "exposed": [{"name": "sound", "group": "Sound"}, {"name": "music", "group": "Music"}]
  })"));
  auto sound = mixer->FindGroup("Sound");
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->Parent()->Name(), "Effects");
  // "Sound" gives no volume of its own, so the half gain comes from "Effects" alone.
  EXPECT_NEAR(sound->Gain(), 0.5f, 1e-4f);

  EXPECT_TRUE(mixer->SetFloat("sound", -6.0206f));
  // Both levels now halve the signal: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(sound->Gain(), 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(*mixer->GetFloat("sound"), -6.0206f);
  EXPECT_TRUE(mixer->SetFloat("music", -80));
  EXPECT_EQ(mixer->FindGroup("Music")->Gain(), 0);
  EXPECT_TRUE(mixer->ClearFloat("music"));
  // Clearing returns to the -20 from the JSON, not to 0 dB.
  EXPECT_FLOAT_EQ(*mixer->GetFloat("music"), -20);

  EXPECT_FALSE(mixer->SetFloat("voices", 0));
  EXPECT_FALSE(mixer->GetFloat("voices"));
  EXPECT_THROW(mixer->AddGroup("Sound"), std::invalid_argument);
  EXPECT_THROW(mixer->AddGroup("Voices", 0, "Nowhere"), std::invalid_argument);
  EXPECT_THROW(mixer->ExposeVolume("voices", "Nowhere"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
