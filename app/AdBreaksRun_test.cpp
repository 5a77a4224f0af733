// The level flow's interstitial, the idle break and the hint's rewarded ad in headless runs of the real game,
// in process, driven by timed input scripts and taps at the UI dump's places: what the player sees (the
// placeholders, the windows, the hint outline) and what the ad layer reports.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ads/Advertiser/AdSignals.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "app/GameHost.h"
#include "app/ScriptRunner.h"
#include "app/UiDump.h"
#include "app/testing/GameRunSteps.h"
#include "engine/io/testing/TempDir.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Scripts/Context/LoadedScenes.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Wallet/Transaction.h"
#include "game/Ads/AdBreakWindow.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/HintFigure.h"
#include "game/ShapesGame/Hints/IHintProvider.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"

namespace app {
namespace {

using ::testing::ElementsAre;

// Short ads, ready soon after the start; the rewarded one as given.
std::string Network(const std::string& rewarded = R"({"loadDelaySeconds": 0.1})") {
  // The argument is pasted in as the value of "Rewarded", so it must be a complete JSON object.
  // The closing braces after it end "formats" and the root.
  return R"({"initializationDelaySeconds": 0.1,
  "formats": {"Interstitial": {"loadDelaySeconds": 0.1, "lengthSeconds": 2},
              "AppOpen": {"loadDelaySeconds": 0.1, "lengthSeconds": 2}, "Rewarded": )" +
         rewarded + "}}";
}

// Interstitials from the first shapes level, and none at home or at start.
std::string Interstitials(bool enabled) {
  // Nothing but the flag varies, so the tests with ads on and off differ in that one value.
  // Wrapping the first literal in std::string is what makes adding a const char* to it valid.
  return std::string(R"({"InterstitialsEnabled": )") + (enabled ? "true" : "false") +
         R"(, "SortLevelToShowAd": 1, "TimeAttackLevelToShowAd": 1, "ChallengesLevelToShowAd": 1,
  "ShapesLevelToShowAd": 1, "ShowSettingsAd": false, "ShowHomeAd": false, "GlobalTimeCapping": 0,
  "ShowBanner": false, "LevelToShowBanner": 100, "ShowAppStartAd": false, "ShowMRec": false})";
}

// Tap Shapes, then level 1's two pieces to their drop points (the tray order of seed 7).
constexpr const char* kLevelOne = "0.5 tap 540 917\n3.5 drag 422 1473 540 681 0.6\n4.5 drag 507 1538 540 768 0.6\n";

// Runs one game for each test over temporary config files and collects what happens in trace_, in
// order. A test writes its configs, calls Start, sends input through Play or TapUi and waits with
// RunUntil. Configs have to be written before Start, which builds the host from the overlay.
class AdBreaksRun : public ::testing::Test {
 protected:
  // These are the defaults for the tests. One that needs other content writes the same path again
  // before Start, as TapHintWithNoHints does with the network settings.
  AdBreaksRun() {
    overlay_.Write("Configs/tutorials_config.json",
                   R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
    overlay_.Write("Settings/PrimaryAdNetworkSettings.json", Network());
  }
  ~AdBreaksRun() override {
    // The subscriptions belong to the host's signal bus and the runner works on its engine and
    // input, so both go before the host.
    subscriptions_.clear();
    runner_.reset();
    host_.reset();
  }

  void Start() {
    // The drag positions in kLevelOne fit the tray order of this seed, so it is set before the
    // host exists and can draw a random number.
    engine::Random::Shared().InitState(7);  // as --seed 7 does
    Options options = testing::RunOptions(data_.Path(), overlay_.Path());
    host_ = std::make_unique<GameHost>(options);
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(*host_, [this] { return HomeShown() && Ads().IsInterstitialAdReady(); },
                      std::chrono::seconds(20));
    // Subscribing needs the app's container and happens once home is up, so signals fired during
    // start-up do not enter trace_.
    subscriptions_.push_back(Signals().Subscribe<Corvath::Ads::InterstitialAdWatched>(
        [this](const Corvath::Ads::InterstitialAdWatched& watched) {
          trace_.push_back("watched " + watched.Placement + " " + watched.Result);
        }));
    // Payments go to a list of their own, which keeps them out of the exact order expected of
    // trace_.
    subscriptions_.push_back(Signals().Subscribe<Corvath::Wallet::TransactionCompleted>(
        [this](const Corvath::Wallet::TransactionCompleted& done) { payments_.push_back(done.Transaction.Info); }));
    subscriptions_.push_back(
        Signals().Subscribe<Game::Flow::SwitchToMordane>([this] { trace_.push_back("SwitchToMordane"); }));
  }
  void Play(const std::string& script) {
    // Replaces a script still running. The new one moves only while this fixture's RunUntil pumps
    // it; testing::RunFrames does not.
    runner_ = std::make_unique<ScriptRunner>(Script::Parse(script), host_->Engine(), host_->Input().Sink(),
                                             ScriptRunner::Commands{});
  }
  // Frames until `done`, pumping the script and noting each thing seen once, in order.
  void RunUntil(const std::function<bool()>& done, int limitSeconds) {
    // Pumping and noting happen inside the condition, before done is asked, so a done that
    // searches trace_ already sees what this check noted.
    testing::RunUntil(
        *host_,
        [&] {
          if (runner_) runner_->Pump();
          Note("placeholder " + PlaceholderText(), !PlaceholderText().empty());
          Note("level completed window", Windows().FindWindow<Game::LevelCompletedWindow>() != nullptr);
          Note("ad-break window", Windows().FindWindow<Game::Ads::AdBreakWindow>() != nullptr);
          return done();
        },
        std::chrono::seconds(limitSeconds));
  }
  // Waits for the interactable UI element whose path ends so and taps its centre, as a player would.
  void TapUi(const std::string& pathEnd, int limitSeconds = 20) {
    std::optional<engine::Vector2> centre;
    // The assignment inside the condition keeps the centre from the very check that ended the
    // wait. If no centre was found, no tap is sent.
    RunUntil([&] { return (centre = testing::InteractableCentre(pathEnd)).has_value(); }, limitSeconds);
    if (centre) Tap(*centre);
  }
  // Press and release are sent with no frame between them, so a test must run frames afterwards to
  // see the effect.
  void Tap(engine::Vector2 at) {
    host_->Input().Sink().PointerDown(at);
    host_->Input().Sink().PointerUp(at);
  }
  bool Seen(const std::string& what) const { return std::find(trace_.begin(), trace_.end(), what) != trace_.end(); }
  // Adds an entry only if trace_ does not hold it yet, so a window that stays open for many frames
  // gives one line. Signal handlers push directly and can repeat, which is what makes counting
  // "hint used" meaningful.
  void Note(const std::string& what, bool seen) {
    if (seen && std::find(trace_.begin(), trace_.end(), what) == trace_.end()) trace_.push_back(what);
  }
  // An empty result means that no ad placeholder is on screen; the tests rely on this to tell when
  // an ad is over.
  static std::string PlaceholderText() {
    for (auto* text : Corvath::Core::LoadedScenes::FindAll<engine::Text>()) {
      if (text->GetGameObject().Name() == "Placement") return text->GetText();
    }
    return "";
  }

  // Dereferences the current context without a check, so the helpers built on it may be used only
  // once the app context exists.
  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  Corvath::Ads::IAdvertiser& Ads() { return *Container().Resolve<Corvath::Ads::IAdvertiser>(); }
  Corvath::Ui::UiBuilder& Windows() { return *Container().Resolve<Corvath::Ui::UiBuilder>(); }
  bool HomeShown() {
    // There may be no context yet in the first frames. Start asks HomeShown before Ads(), so this
    // early false also keeps Ads() from being reached too soon.
    if (Corvath::Core::AppContext::Current() == nullptr) return false;
    const auto* home = Windows().FindWindow<Game::HomeWindow>();
    return home != nullptr && home->GetGameObject().ActiveSelf();
  }

  // Both directories are declared before host_, so they outlive the game that uses their files.
  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<ScriptRunner> runner_;
  std::vector<engine::Subscription> subscriptions_;
  std::vector<std::string> trace_;
  std::vector<std::string> payments_;
};

TEST_F(AdBreaksRun, TheFirstWonLevelShowsTheLevelCompleteInterstitialAndThenTheLevelEndWindow) {
  overlay_.Write("Configs/interstitial.json", Interstitials(true));
  Start();
  Play(kLevelOne);
  const std::string watched = "watched MordaneLevelComplete Watched";
  // The wait ends at the last entry expected, so anything extra recorded on the way makes the
  // exact match below fail.
  RunUntil([&] { return std::find(trace_.begin(), trace_.end(), watched) != trace_.end(); }, 30);
  // The window opens under the ad (the game runs on behind it) and is there when the ad is over.
  EXPECT_THAT(trace_, ElementsAre("SwitchToMordane", "placeholder Placement: MordaneLevelComplete",
                                  "level completed window", watched));
  EXPECT_TRUE(PlaceholderText().empty());
  EXPECT_NE(Windows().FindWindow<Game::LevelCompletedWindow>(), nullptr);
}

TEST_F(AdBreaksRun, WithInterstitialsSwitchedOffTheLevelEndsWithoutAnAd) {
  overlay_.Write("Configs/interstitial.json", Interstitials(false));
  Start();
  Play(kLevelOne);
  // The window is noted before this condition is asked, so its trace entry is already there when
  // the wait ends.
  RunUntil([&] { return Windows().FindWindow<Game::LevelCompletedWindow>() != nullptr; }, 30);
  // A refused interstitial still fires InterstitialAdWatched, with the reason as its result. That
  // gives a "watched" line with no placeholder line before it.
  EXPECT_THAT(trace_, ElementsAre("SwitchToMordane", "watched MordaneLevelComplete RC_Reason_InterstitialsEnabled",
                                  "level completed window"));
}

TEST_F(AdBreaksRun, AnIdleBreakAtHomeShowsItsWindowAndAdPaysOnceAndTheHomeButtonsWorkAfter) {
  overlay_.Write("Configs/idle_ad_config.json", R"({"IsEnabled": true, "UseAppOpenAds": true, "MinLevel": 0,
    "CooldownSeconds": 300, "IdleAdTimerAndroid": 2, "IdleAdTimerIos": 2, "RewardType": "Coins", "RewardAmount": 25})");
  Start();
  // Three waits follow the break through its stages: window open, ad on screen, both gone. Without
  // the middle one, the last could be met in a gap between the window and the ad.
  RunUntil([&] { return std::find(trace_.begin(), trace_.end(), "ad-break window") != trace_.end(); }, 10);
  RunUntil([&] { return !PlaceholderText().empty(); }, 10);
  RunUntil([&] { return PlaceholderText().empty() && Windows().FindWindow<Game::Ads::AdBreakWindow>() == nullptr; }, 10);
  // The break's ResumeGame also runs the settings interstitial step, which the facade refuses as configured.
  EXPECT_THAT(trace_, ElementsAre("ad-break window", "placeholder Placement: HomeIdleAd",
                                  "watched MordaneSettings RC_Reason_Settings"));
  EXPECT_THAT(payments_, ElementsAre("IdleAdReward"));
  // The tap on Shapes must lead to SwitchToMordane, which shows that home takes input again after
  // the break.
  Play("0.5 tap 540 917\n");
  RunUntil([&] { return std::find(trace_.begin(), trace_.end(), "SwitchToMordane") != trace_.end(); }, 5);
  // Checked again after more frames have run, to catch a second payment that comes late.
  EXPECT_THAT(payments_, ElementsAre("IdleAdReward"));
}

constexpr const char* kHintButton = "MordaneProgressWindow/Safe/HintButton";

// Shapes level 1 with an empty hint stock: the hint button offers a rewarded ad at placement "LevelHint".
class HintAdRun : public AdBreaksRun {
 protected:
  // Starts with the rewarded format given, goes to the level and taps the hint button once it can be.
  void TapHintWithNoHints(const std::string& rewarded) {
    // Replaces the file written by the fixture's constructor, so it has to come before Start.
    overlay_.Write("Settings/PrimaryAdNetworkSettings.json", Network(rewarded));
    overlay_.Write("Settings/Shapes/HintSettings.json", R"({"startHintsCount": 0})");
    // With interstitials off, the hint's rewarded ad is the one ad these runs should show.
    overlay_.Write("Configs/interstitial.json", Interstitials(false));
    Start();
    subscriptions_.push_back(
        Signals().Subscribe<Game::Shapes::ShapesHintUsed>([this] { trace_.push_back("hint used"); }));
    // UsedAdSuccessfully is optional, and an empty value is recorded as "not watched".
    subscriptions_.push_back(Signals().Subscribe<Game::TryUseShapesHint>([this](const Game::TryUseShapesHint& tried) {
      trace_.push_back(std::string("hint tried, ad ") + (tried.UsedAdSuccessfully.value_or(false) ? "watched" : "not watched"));
    }));
    subscriptions_.push_back(Signals().Subscribe<Game::Shapes::FigurePartIsPutInHole>(
        [this](const Game::Shapes::FigurePartIsPutInHole&) { trace_.push_back("piece placed"); }));
    TapUi("Home/ShapesButton");
    // The position is kept in hintButton_ because a later tap needs it when the button no longer
    // counts as interactable.
    RunUntil([&] { return (hintButton_ = testing::InteractableCentre(kHintButton)).has_value(); }, 20);
    // A failed ASSERT leaves just this helper, not the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(hintButton_.has_value());
    Tap(*hintButton_);
  }
  // Counts the pieces whose hint outline is shown. Pieces without a hint figure are skipped, and
  // with no level loaded the count is 0.
  int LitOutlines() {
    const auto* level = Container().Resolve<Game::ILevelViewProvider<Game::Shapes::MordaneLevel>>()->Level();
    if (level == nullptr) return 0;
    return static_cast<int>(std::ranges::count_if(level->Figures(), [](const Game::Shapes::Figure* piece) {
      return piece->GetHintFigure() != nullptr && piece->GetHintFigure()->IsShown();
    }));
  }
  int HintStock() { return Container().Resolve<Game::Shapes::IHintProvider>()->HintCount(); }

  std::optional<engine::Vector2> hintButton_;
};

TEST_F(HintAdRun, AWatchedAdGivesOneHintOnceTheAdIsOverAndNoSecond) {
  // The reward comes at 1 s and the ad ends at 3 s, which keeps the two moments apart. When "hint
  // used" arrives the placeholder must be gone, so the hint waits for the end of the ad and not
  // for the reward.
  ASSERT_NO_FATAL_FAILURE(TapHintWithNoHints(R"({"loadDelaySeconds": 0.1, "lengthSeconds": 3, "rewardSeconds": 1})"));
  RunUntil([&] { return Seen("hint used"); }, 20);
  EXPECT_THAT(trace_, ElementsAre("SwitchToMordane", "placeholder Placement: LevelHint", "hint tried, ad watched",
                                  "hint used"));
  EXPECT_TRUE(PlaceholderText().empty());
  EXPECT_EQ(LitOutlines(), 1);
  // The hint earned is spent at once on the outline, so the stock is back at 0.
  EXPECT_EQ(HintStock(), 0);
  // The lit outline keeps the button off until its piece is placed: tapping it again uses nothing.
  EXPECT_FALSE(testing::InteractableCentre(kHintButton).has_value());
  // Taps the stored place, since the lookup no longer finds an interactable button there.
  Tap(*hintButton_);
  testing::RunFrames(*host_, 60);
  EXPECT_EQ(std::ranges::count(trace_, std::string("hint used")), 1);
  // RunFrames notes no placeholders in trace_, so a second ad has to be looked for directly.
  EXPECT_TRUE(PlaceholderText().empty());
  EXPECT_EQ(LitOutlines(), 1);
  EXPECT_EQ(HintStock(), 0);
}

// One way for the hint's ad to end without a reward: the rewarded format's JSON, whether the
// player closes the ad, and the whole trace expected of the run.
struct UnwatchedHintAd {
  const char* name;
  const char* rewarded;
  bool closeFirst;  // the player closes the ad before its reward
  std::vector<std::string> trace;
};

// GoogleTest finds this by overload and prints the case's name in failure messages instead of the
// raw struct.
void PrintTo(const UnwatchedHintAd& run, std::ostream* out) { *out << run.name; }

class UnwatchedHintAdRun : public HintAdRun, public ::testing::WithParamInterface<UnwatchedHintAd> {};

TEST_P(UnwatchedHintAdRun, GivesNoHintAndThePiecesStillDrag) {
  ASSERT_NO_FATAL_FAILURE(TapHintWithNoHints(GetParam().rewarded));
  // TapUi waits for the close button to appear. A display failure puts no placeholder up, so that
  // case has nothing to tap.
  if (GetParam().closeFirst) TapUi("AdPlaceholder/Close");
  RunUntil([&] { return Seen("hint tried, ad not watched"); }, 20);
  // Gives a hint granted by mistake 30 frames to show before the outlines and stock are checked.
  testing::RunFrames(*host_, 30);
  EXPECT_EQ(LitOutlines(), 0);
  EXPECT_EQ(HintStock(), 0);
  // Input came back: level 1's first piece drags into its place.
  Play("0.1 drag 422 1473 540 681 0.6\n");
  // This wait also pumps the drag script, so the piece moves while it runs.
  RunUntil([&] { return Seen("piece placed"); }, 10);
  EXPECT_THAT(trace_, ::testing::ElementsAreArray(GetParam().trace));
}

// In the first case the reward at 50 s lies far beyond the 20 s limit on finding the close button,
// so the close comes first. In the second the ad never appears, and its trace has no placeholder
// line.
INSTANTIATE_TEST_SUITE_P(
    HintAd, UnwatchedHintAdRun,
    ::testing::Values(
        UnwatchedHintAd{"ClosedBeforeTheReward", R"({"loadDelaySeconds": 0.1, "lengthSeconds": 60, "rewardSeconds": 50})",
                        true, {"SwitchToMordane", "placeholder Placement: LevelHint", "hint tried, ad not watched", "piece placed"}},
        UnwatchedHintAd{"DisplayFailed", R"({"loadDelaySeconds": 0.1, "outcomes": [{"result": "DisplayFailed"}]})", false,
                        {"SwitchToMordane", "hint tried, ad not watched", "piece placed"}}),
    [](const ::testing::TestParamInfo<UnwatchedHintAd>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
