/*
 * Opens the pause window from its UI template in a test app and checks it by pressing buttons,
 * firing signals and stepping engine time. The fixture binds doubles for sound, vibration and
 * consent, puts a level clock on its own object and records chosen signals by name in the app's
 * trace. Tests that need the home page, the consent region or a consent flow arrange them before
 * opening the pause window, then read back the trace, the clock, the doubles or the window's
 * objects.
 */
#include "game/Shared/Views/Windows/PauseWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Toggle.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/Shared/Wallet/testing/TestWallet.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Keeps the two settings as plain public flags, so a test can change one without a signal being
// fired and can read back what a switch wrote. Playback, muting and volume calls do nothing.
class TestSounds final : public Corvath::Sound::ISounds {
 public:
  bool SoundsEnabled() const override { return sound; }
  void SetSoundsEnabled(bool enabled) override { sound = enabled; }
  bool MusicEnabled() const override { return music; }
  void SetMusicEnabled(bool enabled) override { music = enabled; }
  void PlayTheme(std::shared_ptr<const engine::AudioClip>, float) override {}
  void PlaySound(std::shared_ptr<const engine::AudioClip>, float, float, float, float) override {}
  void Mute() override {}
  void Unmute() override {}
  void ApplySettings(bool, bool) override {}
  void SetMasterVolume(float, float) override {}
  bool sound = true;
  bool music = true;
};

class TestVibrations final : public Corvath::Sound::IVibrations {
 public:
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool value) override { enabled = value; }
  void Impact(platform::HapticPreset) override {}
  void Impact(float, float) override {}
  void Impact(float, float, float) override {}
  void Impact(const platform::HapticClip&) override {}
  void ApplySettings(bool) override {}
  bool enabled = true;
};

// Only the region answer varies. It starts false, so the privacy button stays hidden unless a test
// sets `inRegion` before opening the window.
class TestConsent final : public Gdpr::IUserConsentProvider {
 public:
  bool IsConsent() const override { return true; }
  void SetConsent() override {}
  bool HasNativeGDPR() const override { return false; }
  bool IsInGdprRegion() const override { return inRegion; }
  bool HasNativeConsentSet() const override { return false; }
  bool inRegion = false;
};

// The store's views in the window stand aside here; the purchases' own tests drive them.
class StoreViewStandIn final : public engine::Component {};

class PauseWindowTest : public ::testing::Test {
 protected:
  PauseWindowTest() {
    for (const char* part : {"NoAdsBanner", "RemoveAdsButton"}) app_.Components().Register<StoreViewStandIn>(part);
    engine::DiContainer& c = app_.Container();
    c.Bind<Corvath::Sound::ISounds>().FromInstance(sounds_);
    c.Bind<Corvath::Sound::IVibrations>().FromInstance(std::make_shared<TestVibrations>());
    c.Bind<Gdpr::IUserConsentProvider>().FromInstance(consent_);
    // What the home window itself takes, so that the pause window can be opened over it.
    auto configs = std::make_shared<MordaneConfigs>();
    c.Bind<MordaneConfigs>().FromInstance(configs);
    c.Bind<RankSaver>().FromInstance(std::make_shared<RankSaver>(
        Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
        configs));
    // One provider instance answers under the concrete type and both interfaces, so a clock
    // registered through one of them is the clock the window finds through `IProvider`.
    c.Bind<Corvath::Core::Provider<LevelTimeProvider>, Corvath::Core::IProvider<LevelTimeProvider>,
           Corvath::Core::IRegistry<LevelTimeProvider>>()
        .To<Corvath::Core::Provider<LevelTimeProvider>>()
        .AsSingle();
    // The home window's coin counter.
    auto wallet = wallet_.Make(
        Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
    wallet->PrepareInitial();
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(std::static_pointer_cast<Corvath::Wallet::IWallet>(wallet));
    c.Bind<Corvath::Currencies::MoneyFactory>().FromInstance(wallet_.money);
    app_.Declare<Corvath::Wallet::UpdateCoins>();
    app_.Declare<PauseGame>();
    app_.Declare<ResumeGame>();
    app_.Declare<SkipLevel>();
    app_.Declare<SettingsWindowOpened>();
    app_.Declare<Corvath::Sound::SettingsChanged>();
    app_.Declare<Flow::HomeOpened>();
    // The clock lives outside the window, so a test can still read it after the window has closed.
    clock_ = &Corvath::Core::AddInjectedComponent<LevelTimeProvider>(engine::GameObject::Create("Clock"));
    // The trace keeps firing order, and the `ElementsAre` checks compare the whole list. Tracing
    // one more signal here can therefore break tests that never mention it.
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<ResumeGame>("ResumeGame");
    app_.Trace<SettingsWindowOpened>("SettingsWindowOpened");
    app_.Trace<FadeIn>("FadeIn");
    app_.Trace<SwitchingToHomeInitial>("SwitchingToHomeInitial");
  }
  // Steps half a second before returning, so the opening signals are already in the trace and a
  // test that wants only later ones must clear it first.
  PauseWindow& Open() {
    PauseWindow& window = app_.Open<PauseWindow>(Corvath::Ui::UiRootType::Global);
    app_.Engine().Seconds(0.5);
    return window;
  }
  // `path` is relative to the window's root and must exist in the template, because the result of
  // `Find` is used without a check.
  engine::GameObject& At(const PauseWindow& window, const std::string& path) {
    return window.GetTransform().Find(path)->GetGameObject();
  }

  // Declared before the app, so it is constructed first and destroyed after it.
  Corvath::Wallet::testing::WalletParts wallet_;
  testing::WindowTestApp app_{{"UI/PauseWindow", "UI/HomeWindow"}};
  std::shared_ptr<TestSounds> sounds_ = std::make_shared<TestSounds>();
  std::shared_ptr<TestConsent> consent_ = std::make_shared<TestConsent>();
  LevelTimeProvider* clock_ = nullptr;
};

// No time passes between the press and the last checks: resuming releases the clock and fires its
// signals within the press itself.
TEST_F(PauseWindowTest, InALevelItHoldsTheClockAndShowsTheHomeButton) {
  PauseWindow& window = Open();
  EXPECT_TRUE(clock_->IsPaused());
  EXPECT_TRUE(At(window, "Panel/HomeButton").ActiveSelf());
  EXPECT_FALSE(At(window, "Panel/PrivacyButton").ActiveSelf());  // outside the consent region
  const float time = clock_->Time();
  app_.Engine().Seconds(1);
  EXPECT_EQ(clock_->Time(), time);
  app_.Press(window, "Panel/ResumeButton");
  EXPECT_THAT(app_.trace, ElementsAre("BlockInput", "SettingsWindowOpened", "ResumeInput", "ResumeGame"));
  EXPECT_FALSE(clock_->IsPaused());
}

TEST_F(PauseWindowTest, AtHomeItHasNoHomeButtonAndResumeStillGivesTheGameBack) {
  // The open home window is what makes this the home case; the pause window opened over it then
  // hides its home button.
  app_.Open<HomeWindow>(Corvath::Ui::UiRootType::Global);
  consent_->inRegion = true;
  PauseWindow& window = Open();
  EXPECT_FALSE(At(window, "Panel/HomeButton").ActiveSelf());
  EXPECT_TRUE(At(window, "Panel/PrivacyButton").ActiveSelf());
  app_.Press(window, "Panel/ResumeButton");
  // Gives the window time to close before it is looked up.
  app_.Engine().Seconds(0.5);
  EXPECT_EQ(app_.Windows().FindWindow<PauseWindow>(), nullptr);
  EXPECT_FALSE(clock_->IsPaused());
}

// The second press must add nothing: one `FadeIn` and one `SwitchingToHomeInitial` are expected,
// with no `ResumeGame`. A skipped level closes the window too, but with none of the traced
// signals, so neither input nor game is resumed from here.
TEST_F(PauseWindowTest, HomeLeavesOnceWithoutResumingAndASkipClosesSilently) {
  PauseWindow& window = Open();
  app_.trace.clear();
  app_.Press(window, "Panel/HomeButton");
  app_.Press(window, "Panel/HomeButton");
  app_.Engine().Seconds(1.5);
  EXPECT_THAT(app_.trace, ElementsAre("FadeIn", "SwitchingToHomeInitial"));

  Open();
  app_.trace.clear();
  app_.Signals().Fire<SkipLevel>();
  app_.Engine().Seconds(0.5);
  EXPECT_EQ(app_.Windows().FindWindow<PauseWindow>(), nullptr);
  EXPECT_THAT(app_.trace, ElementsAre());
}

TEST_F(PauseWindowTest, ASwitchShowsItsSettingAndFollowsOnlyItsOwnChanges) {
  PauseWindow& window = Open();
  auto text = [&](const char* row) { return At(window, std::string("Panel/") + row + "/State").GetComponent<engine::Text>()->GetText(); };
  EXPECT_EQ(text("Music"), "On");
  // Written straight to the double, so the setting is already off while the text still says "On".
  // The `Sound` signal must not refresh the music row; only the `Music` one makes it read the
  // setting again.
  sounds_->music = false;
  app_.Signals().Fire(Corvath::Sound::SettingsChanged{Corvath::Sound::SettingsType::Sound, false});
  EXPECT_EQ(text("Music"), "On");
  app_.Signals().Fire(Corvath::Sound::SettingsChanged{Corvath::Sound::SettingsType::Music, false});
  EXPECT_EQ(text("Music"), "Off");
  EXPECT_EQ(At(window, "Panel/Music/Switch").GetComponent<engine::Image>()->Sprite(), "ToggleOff");
}

TEST_F(PauseWindowTest, TappingASwitchChangesItsSettingAndItsPicture) {
  PauseWindow& window = Open();
  auto& toggle = *At(window, "Panel/Music/Switch").GetComponent<engine::Toggle>();
  EXPECT_TRUE(toggle.IsOn());
  // No signal is fired by hand here: changing the toggle alone has to reach the setting and
  // refresh the row, and it must leave the sound setting as it was.
  toggle.SetIsOn(false);
  EXPECT_FALSE(sounds_->music);
  EXPECT_EQ(At(window, "Panel/Music/State").GetComponent<engine::Text>()->GetText(), "Off");
  EXPECT_TRUE(sounds_->sound);
}

TEST_F(PauseWindowTest, ThePrivacyButtonOpensTheConsentWindowThroughTheGamesFlow) {
  // Bound before the window opens, because the button takes its flow at injection and keeps the
  // first one it is given.
  app_.Container().Bind<IConsentFlow>().To<ConsentWindowFlow>().AsSingle();
  app_.Declare<Gdpr::ShowGDRPWindow>();
  app_.Trace<Gdpr::ShowGDRPWindow>("ShowGDRPWindow");
  consent_->inRegion = true;
  PauseWindow& window = Open();
  engine::testing::LogCapture log(engine::LogLevel::Info);
  app_.Press(window, "Panel/PrivacyButton");
  // The flow is an awaited task, so time is stepped before its signal and log line are checked.
  app_.Engine().Seconds(0.1);
  EXPECT_THAT(app_.trace, Contains("ShowGDRPWindow"));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("CMP alert was shown successfully")));
}

// With no `IConsentFlow` bound, the button is injected with an empty list and holds a null flow.
// The press must log an error at once and leave the window open.
TEST_F(PauseWindowTest, WithoutAConsentFlowThePrivacyButtonOnlyLogs) {
  consent_->inRegion = true;
  PauseWindow& window = Open();
  engine::testing::LogCapture log(engine::LogLevel::Error);
  app_.Press(window, "Panel/PrivacyButton");
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("CMP alert error: ")));
  EXPECT_NE(app_.Windows().FindWindow<PauseWindow>(), nullptr);
}

}  // namespace
}  // namespace Game
