// The level flow's interstitial and the idle break in headless runs of the real game, in process, driven by
// timed input scripts: what the player sees (the placeholders, the windows) and what the ad layer reports.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/AdSignals.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "app/GameHost.h"
#include "app/ScriptRunner.h"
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
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"

namespace app {
namespace {

using ::testing::ElementsAre;

// Short ads, ready soon after the start.
constexpr const char* kNetwork = R"({"initializationDelaySeconds": 0.1,
  "formats": {"Interstitial": {"loadDelaySeconds": 0.1, "lengthSeconds": 2},
              "AppOpen": {"loadDelaySeconds": 0.1, "lengthSeconds": 2}}})";

// Interstitials from the first shapes level, and none at home or at start.
std::string Interstitials(bool enabled) {
  return std::string(R"({"InterstitialsEnabled": )") + (enabled ? "true" : "false") +
         R"(, "SortLevelToShowAd": 1, "TimeAttackLevelToShowAd": 1, "ChallengesLevelToShowAd": 1,
  "ShapesLevelToShowAd": 1, "ShowSettingsAd": false, "ShowHomeAd": false, "GlobalTimeCapping": 0,
  "ShowBanner": false, "LevelToShowBanner": 100, "ShowAppStartAd": false, "ShowMRec": false})";
}

// Tap Shapes, then level 1's two pieces to their drop points (the tray order of seed 7).
constexpr const char* kLevelOne = "0.5 tap 540 917\n3.5 drag 422 1473 540 681 0.6\n4.5 drag 507 1538 540 768 0.6\n";

class AdBreaksRun : public ::testing::Test {
 protected:
  AdBreaksRun() {
    overlay_.Write("Configs/tutorials_config.json",
                   R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
    overlay_.Write("Settings/PrimaryAdNetworkSettings.json", kNetwork);
  }
  ~AdBreaksRun() override {
    subscriptions_.clear();
    runner_.reset();
    host_.reset();
  }

  void Start() {
    Options options;
    options.headless = true;
    engine::Random::Shared().InitState(7);  // as --seed 7 does
    options.dataDir = data_.Path().string();
    options.resourcesOverlay = overlay_.Path().string();
    host_ = std::make_unique<GameHost>(options);
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(*host_, [this] { return HomeShown() && Ads().IsInterstitialAdReady(); },
                      std::chrono::seconds(20));
    subscriptions_.push_back(Signals().Subscribe<Corvath::Ads::InterstitialAdWatched>(
        [this](const Corvath::Ads::InterstitialAdWatched& watched) {
          trace_.push_back("watched " + watched.Placement + " " + watched.Result);
        }));
    subscriptions_.push_back(Signals().Subscribe<Corvath::Wallet::TransactionCompleted>(
        [this](const Corvath::Wallet::TransactionCompleted& done) { payments_.push_back(done.Transaction.Info); }));
    subscriptions_.push_back(
        Signals().Subscribe<Game::Flow::SwitchToMordane>([this] { trace_.push_back("SwitchToMordane"); }));
  }
  void Play(const std::string& script) {
    runner_ = std::make_unique<ScriptRunner>(Script::Parse(script), host_->Engine(), host_->Input().Sink(),
                                             ScriptRunner::Commands{});
  }
  // Frames until `done`, pumping the script and noting each thing seen once, in order.
  void RunUntil(const std::function<bool()>& done, int limitSeconds) {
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
  void Note(const std::string& what, bool seen) {
    if (seen && std::find(trace_.begin(), trace_.end(), what) == trace_.end()) trace_.push_back(what);
  }
  static std::string PlaceholderText() {
    for (auto* text : Corvath::Core::LoadedScenes::FindAll<engine::Text>()) {
      if (text->GetGameObject().Name() == "Placement") return text->GetText();
    }
    return "";
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  Corvath::Ads::IAdvertiser& Ads() { return *Container().Resolve<Corvath::Ads::IAdvertiser>(); }
  Corvath::Ui::UiBuilder& Windows() { return *Container().Resolve<Corvath::Ui::UiBuilder>(); }
  bool HomeShown() {
    if (Corvath::Core::AppContext::Current() == nullptr) return false;
    const auto* home = Windows().FindWindow<Game::HomeWindow>();
    return home != nullptr && home->GetGameObject().ActiveSelf();
  }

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
  RunUntil([&] { return Windows().FindWindow<Game::LevelCompletedWindow>() != nullptr; }, 30);
  EXPECT_THAT(trace_, ElementsAre("SwitchToMordane", "watched MordaneLevelComplete RC_Reason_InterstitialsEnabled",
                                  "level completed window"));
}

TEST_F(AdBreaksRun, AnIdleBreakAtHomeShowsItsWindowAndAdPaysOnceAndTheHomeButtonsWorkAfter) {
  overlay_.Write("Configs/idle_ad_config.json", R"({"IsEnabled": true, "UseAppOpenAds": true, "MinLevel": 0,
    "CooldownSeconds": 300, "IdleAdTimerAndroid": 2, "IdleAdTimerIos": 2, "RewardType": "Coins", "RewardAmount": 25})");
  Start();
  RunUntil([&] { return std::find(trace_.begin(), trace_.end(), "ad-break window") != trace_.end(); }, 10);
  RunUntil([&] { return !PlaceholderText().empty(); }, 10);
  RunUntil([&] { return PlaceholderText().empty() && Windows().FindWindow<Game::Ads::AdBreakWindow>() == nullptr; }, 10);
  // The break's ResumeGame also runs the settings interstitial step, which the facade refuses as configured.
  EXPECT_THAT(trace_, ElementsAre("ad-break window", "placeholder Placement: HomeIdleAd",
                                  "watched MordaneSettings RC_Reason_Settings"));
  EXPECT_THAT(payments_, ElementsAre("IdleAdReward"));
  Play("0.5 tap 540 917\n");
  RunUntil([&] { return std::find(trace_.begin(), trace_.end(), "SwitchToMordane") != trace_.end(); }, 5);
  EXPECT_THAT(payments_, ElementsAre("IdleAdReward"));
}

}  // namespace
}  // namespace app
