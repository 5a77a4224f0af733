/*
 * Checks each listed event by calling the facade and then looking at what it left behind: sound
 * objects under the view and haptic lines in the log. One parameterized body serves the event
 * table, with pointers to members naming the method to call and the settings field to compare
 * with. Separate tests cover the random generator, the music and an asset of the plain framework
 * type. Each run gets its own temporary folder for preferences.
 */
#include "game/Shared/Sounds/MordaneGameSounds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/async/testing/LogCapture.h"
#include "engine/core/EnumNames.h"
#include "engine/io/testing/TempDir.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "framework/sound/testing/SoundRun.h"

namespace Game {
namespace {

using Corvath::Sound::Audio;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Le;
using ::testing::Not;
using MordaneSoundRun = Corvath::Sound::testing::SoundRun<MordaneGameSounds, MordaneSoundSettings>;

// The shipped asset, with a wide pitch range on one sound and a continuous vibration partly out of range.
MordaneSoundSettings ShippedSettings() {
  // Needs the packaged resources at hand, since the settings come from the real asset.
  engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  auto settings = resources.LoadSettings<MordaneSoundSettings>("Settings/SoundSettings");
  settings.putBlockInBottle.minPitch = 0.5f;
  settings.putBlockInBottle.maxPitch = 1.5f;
  // Above 1 on purpose: stage 2 must log amplitude 1, while the frequency 0.25 and the duration
  // 0.2 pass unchanged.
  settings.bottleCompletedStage2VibroAmplitude = 1.5f;
  settings.bottleCompletedStage2VibroFrequency = 0.25f;
  settings.bottleCompletedStage2VibroDuration = 0.2f;
  return settings;
}

struct PlayedSound {
  const engine::AudioClip* clip;
  float volume;
  float pitch;
};

// Lists the sound objects under the view in child order, without asking whether they still play.
// No frame is run between the events and this call, so twelve calls are expected to show as twelve
// objects.
std::vector<PlayedSound> PlayedSounds(const Corvath::Sound::SoundsView& view) {
  std::vector<PlayedSound> played;
  const engine::Transform& parent = view.GetTransform();
  for (int i = 0; i < parent.ChildCount(); ++i) {
    engine::GameObject& child = parent.GetChild(i)->GetGameObject();
    if (child.GetComponent<Corvath::Sound::SoundObject>() == nullptr) continue;
    const auto* source = child.GetComponent<engine::AudioSource>();
    played.push_back({source->Clip().get(), source->Volume(), source->Pitch()});
  }
  return played;
}

// One game event: the sound it plays (an audio entry, or the bare clip) and the haptic line it logs.
struct SoundCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  void (MordaneGameSounds::*operation)();
  // At most one of this and bareClip is set; with both null the event must play nothing.
  Audio MordaneSoundSettings::*audio = nullptr;
  std::shared_ptr<const engine::AudioClip> MordaneSoundSettings::*bareClip = nullptr;
  // Checked before otherHaptic; with both null the event must log no haptic line.
  platform::HapticPreset MordaneSoundSettings::*preset = nullptr;
  const char* otherHaptic = nullptr;
};

class MordaneGameSoundsTest : public ::testing::TestWithParam<SoundCase> {
 protected:
  engine::testing::TempDir folder_;
};

TEST_P(MordaneGameSoundsTest, AnEventPlaysItsSoundInsideItsPitchRangeAndFiresItsHaptic) {
  const SoundCase& event = GetParam();
  MordaneSoundRun run(folder_ / "preferences.json", ShippedSettings());
  // The reference cast throws if the facade holds settings of another type, so the case fails at
  // once.
  const MordaneSoundSettings& settings = dynamic_cast<const MordaneSoundSettings&>(run.facade_->Settings());
  // Opened after the run is built, so that start-up lines stay out of the haptic count.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  // Repeated so that a random pitch has twelve chances to leave its range and the counts show one
  // sound and one haptic per call.
  constexpr int kTimes = 12;
  // The outer parentheses are required, because a call binds tighter than the member-pointer
  // operator.
  for (int i = 0; i < kTimes; ++i) (*run.facade_.*event.operation)();

  const std::vector<PlayedSound> played = PlayedSounds(*run.view_);
  if (event.audio != nullptr) {
    const Audio& audio = settings.*event.audio;
    // Stops here when the clip did not load, naming its path; otherwise null could match null
    // below.
    ASSERT_NE(audio.clip, nullptr) << audio.clipPath;
    ASSERT_EQ(played.size(), static_cast<std::size_t>(kTimes));
    std::vector<float> pitches;
    for (const PlayedSound& sound : played) {
      EXPECT_EQ(sound.clip, audio.clip.get());
      EXPECT_FLOAT_EQ(sound.volume, audio.volume);
      pitches.push_back(sound.pitch);
    }
    EXPECT_THAT(pitches, Each(AllOf(Ge(audio.minPitch), Le(audio.maxPitch))));
  } else if (event.bareClip != nullptr) {
    ASSERT_NE(settings.*event.bareClip, nullptr);
    ASSERT_EQ(played.size(), static_cast<std::size_t>(kTimes));
    // The first is read as a sample; the assertion above guarantees that it exists.
    EXPECT_EQ(played[0].clip, (settings.*event.bareClip).get());
    EXPECT_FLOAT_EQ(played[0].volume, 1);
    EXPECT_FLOAT_EQ(played[0].pitch, 1);
  } else {
    EXPECT_THAT(played, IsEmpty());
  }

  std::vector<std::string> haptics;
  for (const std::string& line : log.Lines()) {
    if (line.find("[Haptics]") != std::string::npos) haptics.push_back(line);
  }
  if (event.preset != nullptr) {
    // An asset with None here would leave nothing to verify, so that ends the case.
    ASSERT_NE(settings.*event.preset, platform::HapticPreset::None);
    EXPECT_EQ(haptics.size(), static_cast<std::size_t>(kTimes));
    EXPECT_THAT(haptics, Each(HasSubstr("preset " + engine::EnumToName(settings.*event.preset))));
  } else if (event.otherHaptic != nullptr) {
    EXPECT_EQ(haptics.size(), static_cast<std::size_t>(kTimes));
    EXPECT_THAT(haptics, Each(HasSubstr(event.otherHaptic)));
  } else {
    EXPECT_THAT(haptics, IsEmpty());
  }
}

using S = MordaneSoundSettings;
using G = MordaneGameSounds;
// Members are filled by position: sound, bare clip, preset, other haptic. A nullptr skips one, so
// Hint, with a sound and a preset, has a nullptr between them for the bare clip.
INSTANTIATE_TEST_SUITE_P(
    Events, MordaneGameSoundsTest,
    ::testing::Values(SoundCase{"LevelCompleting", &G::LevelCompleting, &S::levelCompleted},
                      SoundCase{"Restart", &G::Restart, nullptr, &S::restartSound},
                      SoundCase{"Hint", &G::Hint, &S::hintSound, nullptr, &S::hintVibro},
                      SoundCase{"LevelFailing", &G::LevelFailing, nullptr, &S::levelFailed, &S::levelFailedVibro},
                      SoundCase{"FigureIsPutInHole", &G::FigureIsPutInHole, &S::putInHoleFigureSound, nullptr,
                                &S::putInHoleFigureVibro},
                      SoundCase{"PutBlockInBottle", &G::PutBlockInBottle, &S::putBlockInBottle},
                      SoundCase{"TakeBlockFromBottle", &G::TakeBlockFromBottle, &S::takeBlockFromBottle},
                      SoundCase{"NewBestScore", &G::NewBestScore, nullptr, &S::newBestScoreSound},
                      SoundCase{"Fader", &G::Fader, nullptr, &S::faderSound},
                      SoundCase{"BottleCompletedStage1", &G::BottleCompletedStage1, nullptr, nullptr,
                                &S::bottleCompletedStage1Vibro},
                      // The amplitude is kept inside [0, 1].
                      SoundCase{"BottleCompletedStage2", &G::BottleCompletedStage2, &S::bottleSealedWithCorkShining,
                                nullptr, nullptr, "constant amplitude 1 frequency 0.25 for 0.2 s"},
                      SoundCase{"BottleCompletedStage3", &G::BottleCompletedStage3, &S::bottleSealedWithCorkFireworks,
                                nullptr, &S::bottleCompletedStage3Vibro},
                      SoundCase{"BottleSealedWithCork", &G::BottleSealedWithCork, &S::bottleSealedWithCork},
                      SoundCase{"Combo", &G::Combo, &S::comboSound, nullptr, &S::comboVibro},
                      SoundCase{"FullFieldPart", &G::FullFieldPart, &S::fullFieldPartSound, nullptr, &S::fullFieldPartVibro},
                      SoundCase{"SelectFigure", &G::SelectFigure, nullptr, &S::selectFigureSound}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

// The shell's moments (a restart, a new best, a scene switch's darkening) play bare clips: no pitch is drawn,
// so a seeded game replays the same whether they played or not.
TEST(MordaneGameSoundsMusicTest, TheShellsMomentsLeaveTheGameplayRandomAlone) {
  engine::testing::TempDir folder;
  MordaneSoundRun run(folder / "preferences.json", ShippedSettings());
  engine::Random::Shared().InitState(7);
  run.facade_->Restart();
  run.facade_->NewBestScore();
  run.facade_->Fader();
  // Proves that the three did play, so an untouched generator is not merely the result of silence.
  EXPECT_EQ(PlayedSounds(*run.view_).size(), 3u);
  engine::Random fresh(7);
  // Both generators started from seed 7, so a single draw by the events would put the shared one a
  // step ahead and the numbers would differ.
  EXPECT_EQ(engine::Random::Shared().NextUInt(), fresh.NextUInt());
}

TEST(MordaneGameSoundsMusicTest, TheMusicIsTheFrameworkSettingsThemeAtItsVolume) {
  engine::testing::TempDir folder;
  MordaneSoundRun run(folder / "preferences.json", ShippedSettings());
  run.facade_->PlayMusic();
  run.engine_.Frame();
  const engine::AudioSource& music = *run.view_->Source();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Clip(), run.facade_->Settings().music.clip);
  EXPECT_FLOAT_EQ(music.Volume(), run.facade_->Settings().music.volume);
}

// A sound asset of the framework's own type: the game's events stay silent, the music still plays.
TEST(MordaneGameSoundsMusicTest, AnAssetThatIsNotTheGamesKeepsTheGamesSoundsSilent) {
  engine::testing::TempDir folder;
  // Opened before the run is built here, because the warning comes during start-up.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  Corvath::Sound::SoundSettings plain;
  plain.music.clipPath = "Sounds/theme";
  Corvath::Sound::testing::SoundRun<MordaneGameSounds> run(folder / "preferences.json", plain);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("is not the game's")));
  run.facade_->LevelCompleting();
  // Hint has both a sound and a haptic, so it tests both kinds of silence.
  run.facade_->Hint();
  EXPECT_EQ(run.PlayingSounds(), 0);
  EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("[Haptics]"))));
  run.facade_->PlayMusic();
  run.engine_.Frame();
  EXPECT_TRUE(run.view_->Source()->IsPlaying());
}

}  // namespace
}  // namespace Game
