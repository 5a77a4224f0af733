/*
 * Drives the facade, the sounds, the vibrations and a settings toggle through SoundRun, and checks
 * mixer levels, live sound objects, stored preferences and log lines. A restart is played by
 * making a second SoundRun on the same preferences file.
 */
#include "framework/sound/GameSounds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "engine/signals/SignalBus.h"
#include "framework/sound/SettingsToggle.h"
#include "framework/sound/testing/SoundRun.h"

namespace Corvath::Sound {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

using SoundRun = testing::SoundRun<>;

// The two master volumes differ so that a mix-up of the channels shows: 0.5 gives a music level of
// -40 and 1 gives a sound level of 0.
SoundSettings HalfMusic() {
  SoundSettings settings;
  settings.masterMusicVolume = 0.5f;
  settings.masterSoundsVolume = 1;
  settings.tap.clipPath = "Sounds/tap";
  settings.music.clipPath = "Sounds/theme";
  settings.tapVibro = platform::HapticPreset::LightImpact;
  return settings;
}

// GoogleTest makes a new fixture for each test, so preferences carry over between runs inside one
// test but not from one test to another.
class GameSoundsTest : public ::testing::Test {
 protected:
  std::filesystem::path PrefsFile() const { return folder_ / "preferences.json"; }
  engine::testing::TempDir folder_;
};

TEST_F(GameSoundsTest, TheSwitchesSetTheMixerLevelsFromTheMasterVolumes) {
  SoundRun run(PrefsFile(), HalfMusic());
  // Half volume is (1 - 0.5) * -80 = -40, and full volume is (1 - 1) * -80 = 0.
  EXPECT_FLOAT_EQ(run.Level("music"), -40);
  EXPECT_FLOAT_EQ(run.Level("sound"), 0);
  run.sounds_->SetMusicEnabled(false);
  EXPECT_FLOAT_EQ(run.Level("music"), -80);
  run.sounds_->SetMusicEnabled(true);
  EXPECT_FLOAT_EQ(run.Level("music"), -40);
  EXPECT_EQ(run.preferences_.GetString("local:music"), "True");
}

TEST_F(GameSoundsTest, TheSwitchesOutliveARestartAndTheDefaultsCountOnlyOnFirstStart) {
  {
    // The block ends the first run before the second one opens the same file.
    SoundRun first(PrefsFile(), HalfMusic());
    first.sounds_->SetSoundsEnabled(false);
    first.vibrations_->SetEnabled(false);
  }
  SoundSettings allOn = HalfMusic();
  // With all defaults on, sound or vibration would come back on below if a default could override
  // a stored value.
  allOn.androidDefaultSettings = {true, true, true};
  SoundRun second(PrefsFile(), allOn);
  EXPECT_FALSE(second.sounds_->SoundsEnabled());
  EXPECT_FLOAT_EQ(second.Level("sound"), -80);
  EXPECT_TRUE(second.sounds_->MusicEnabled());
  EXPECT_FALSE(second.vibrations_->Enabled());
}

TEST_F(GameSoundsTest, MuteSilencesBothAndUnmuteRestoresThePreviousLevelsWithoutTouchingTheSwitches) {
  SoundRun run(PrefsFile(), HalfMusic());
  run.sounds_->SetSoundsEnabled(false);
  run.sounds_->Mute();
  run.sounds_->Mute();  // not nested
  EXPECT_FLOAT_EQ(run.Level("music"), -80);
  EXPECT_FLOAT_EQ(run.Level("sound"), -80);
  // Sound is both muted and switched off here, so either check in PlaySound is enough to drop the
  // tap.
  run.facade_->Play(run.facade_->Settings().tap);
  EXPECT_EQ(run.PlayingSounds(), 0);
  EXPECT_EQ(run.preferences_.GetString("local:music"), "True");

  run.sounds_->Unmute();
  EXPECT_FLOAT_EQ(run.Level("music"), -40);
  EXPECT_FLOAT_EQ(run.Level("sound"), -80);  // it was off before the mute
  EXPECT_TRUE(run.sounds_->MusicEnabled());
}

TEST_F(GameSoundsTest, ASoundLivesForItsClipOrItsDurationAndNotAtAllWhenSoundIsOff) {
  SoundRun run(PrefsFile(), HalfMusic());
  const auto& tap = run.facade_->Settings().tap.clip;
  ASSERT_NE(tap, nullptr);
  run.sounds_->PlaySound(tap, 1, 1, 0, -1);
  // A duration of 0 is a real length, unlike -1 above, which asks for the whole clip.
  run.sounds_->PlaySound(tap, 1, 1, 0, 0);
  EXPECT_EQ(run.PlayingSounds(), 2);
  run.engine_.Frame();
  EXPECT_EQ(run.PlayingSounds(), 1);  // the zero-length one went on its first frame
  run.engine_.Seconds(tap->Length() + 0.1);
  EXPECT_EQ(run.PlayingSounds(), 0);

  run.facade_->Play(run.facade_->Settings().music);
  run.sounds_->SetSoundsEnabled(false);
  // The switch is checked before an object is made, so none appears. The theme has its own source
  // on the view and does not depend on this switch.
  run.sounds_->PlaySound(tap, 1, 1, 0, -1);
  EXPECT_EQ(run.PlayingSounds(), 0);
  run.engine_.Frame();
  EXPECT_TRUE(run.view_->Source()->IsPlaying());  // the theme plays on
}

TEST_F(GameSoundsTest, ATapPlaysTheTapSoundAndItsHapticUnlessVibrationsAreOff) {
  SoundRun run(PrefsFile(), HalfMusic());
  engine::testing::LogCapture log(engine::LogLevel::Info);
  run.facade_->Tap();
  EXPECT_EQ(run.PlayingSounds(), 1);
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("[Haptics] preset LightImpact")));
  run.vibrations_->SetEnabled(false);
  // The inner braces fill the Vibration base with amplitude 0.5 and frequency 0.5; 0.2 is the
  // duration.
  run.facade_->Haptic(ContinuousVibration{{0.5f, 0.5f}, 0.2f});
  EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("constant"))));
}

TEST_F(GameSoundsTest, AnInvertedSoundToggleShowingOnTurnsSoundOnAndFiresSettingsChanged) {
  SoundRun run(PrefsFile(), HalfMusic());
  run.sounds_->SetSoundsEnabled(false);
  engine::SignalBus signals;
  signals.DeclareSignal<SettingsChanged>();
  std::optional<SettingsChanged> fired;
  auto subscription = signals.Subscribe<SettingsChanged>([&](const SettingsChanged& signal) { fired = signal; });

  engine::GameObject& object = engine::GameObject::Create("SoundSwitch");
  // The Toggle is added first because the settings toggle looks for it on the same object in
  // Awake.
  auto& toggle = object.AddComponent<engine::Toggle>();
  auto& soundToggle = object.AddComponent<SoundSettingsToggle>();
  // The bus lives on the stack, so it is passed as a shared pointer without an owner, which will
  // not delete it. Injection comes before the frame because Start reads the sound switch.
  soundToggle.Inject(std::shared_ptr<engine::SignalBus>(std::shared_ptr<engine::SignalBus>(), &signals), run.sounds_);
  run.engine_.Frame();
  EXPECT_TRUE(toggle.IsOn());  // inverted: "on" while sound is off

  // Inverted, a toggle value of false means state true, which is what both the setting and the
  // signal must carry.
  toggle.SetIsOn(false);
  EXPECT_TRUE(run.sounds_->SoundsEnabled());
  ASSERT_TRUE(fired.has_value());
  EXPECT_EQ(fired->type, SettingsType::Sound);
  EXPECT_TRUE(fired->state);
}

}  // namespace
}  // namespace Corvath::Sound
