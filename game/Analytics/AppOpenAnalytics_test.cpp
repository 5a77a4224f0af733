// The app-open ad events and where the player was when each came.
#include "game/Analytics/AppOpenAnalytics.h"

#include <gtest/gtest.h>

#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"
#include "framework/analytics/testing/RecordingAnalytics.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using Corvath::Analytics::ParameterValue;
using Entries = std::vector<std::pair<std::string, ParameterValue>>;

// The window framework over both UI roots with a bare home window: only whether it is shown matters here.
Corvath::Core::testing::TestApp::ResourceFiles AppOpenFiles() {
  // The UI roots are the packaged ones, which the fixture instantiates by these paths; the home
  // window is written inline with a stretched transform and its one component.
  auto files = Corvath::Ui::testing::PackagedFiles({"UI/LocalUiRoot", "UI/GlobalUiRoot", "UI/UiBackground"});
  files.emplace("UI/HomeWindow.json", R"({"name": "HomeWindow", "transform": {"type": "RectTransform",
      "stretch": true}, "components": [{"type": "HomeWindow"}]})");
  return files;
}

// Runs a real router against a started test app with recording analytics and settable level
// providers. By the time a test body begins the router is already subscribed, so a test only sets
// the providers and then fires signals or asks for the placement directly.
class AppOpenAnalyticsTest : public ::testing::Test {
 protected:
  AppOpenAnalyticsTest() {
    app_.Start({Corvath::Core::Modules::AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(1)});
    // Registered before any template is instantiated, because templates name their components by
    // type, as the inline home window does.
    RegisterShellWindows(app_.Services().Components);
    app_.Services().Templates.Instantiate("UI/LocalUiRoot");
    app_.Services().Templates.Instantiate("UI/GlobalUiRoot");
    engine::DiContainer& c = app_.Container();
    // One configs object is both bound in the container and handed to the RankSaver, so the two
    // cannot disagree.
    auto configs = std::make_shared<MordaneConfigs>();
    c.Bind<MordaneConfigs>().FromInstance(configs);
    c.Bind<RankSaver>().FromInstance(std::make_shared<RankSaver>(
        Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
        configs));
    signals_ = c.Resolve<engine::SignalBus>();
    // The fixture itself adds no subscriber to this signal, hence the optional mark; the ad
    // signals below get the router as theirs.
    signals_->DeclareSignal<Flow::HomeOpened>().OptionalSubscriber();
    signals_->DeclareSignal<Corvath::Ads::AppOpenAdLoaded>();
    signals_->DeclareSignal<Corvath::Ads::AppOpenAdDisplayed>();
    signals_->DeclareSignal<Corvath::Ads::AppOpenDisplayFailed>();
    signals_->DeclareSignal<Corvath::Ads::AppOpenAdClicked>();
    signals_->DeclareSignal<Corvath::Ads::AppOpenAdHidden>();
    signals_->DeclareSignal<Corvath::Ads::AppOpenAdLoadFailed>();
    windows_ = c.Resolve<Corvath::Ui::UiBuilder>();
    // The same challenges_ object is passed twice, since it plays both the challenge provider and
    // the time-attack provider.
    router_ = std::make_shared<AppOpenAnalytics>(analytics_, signals_, windows_, challenges_, challenges_, levels_);
    // Comes after the declarations above, because this is what makes the router subscribe to those
    // signals.
    router_->Initialize();
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Corvath::Core::testing::TestApp app_{AppOpenFiles()};
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<testing::TestChallenges> challenges_ = std::make_shared<testing::TestChallenges>();
  std::shared_ptr<testing::TestLevelProvider> levels_ = std::make_shared<testing::TestLevelProvider>();
  std::shared_ptr<Corvath::Analytics::testing::RecordingAnalytics> analytics_ =
      std::make_shared<Corvath::Analytics::testing::RecordingAnalytics>();
  std::shared_ptr<AppOpenAnalytics> router_;
};

// Each case sets the window and all the provider values, so nothing from the case before it can
// decide the result. The numbers that must not be reported differ from the expected one, which
// makes a mix-up of sources show.
TEST_F(AppOpenAnalyticsTest, ThePlacementIsTheHomePageOrTheKindOfLevelPlayedWithItsNumber) {
  struct Case {
    const char* name;
    bool home;
    GameMode mode;
    std::int32_t level;
    std::optional<ChallengeLevelInfo> challenge;
    std::int32_t timeAttackLevel;
    std::pair<std::string, std::int32_t> expected;
  };
  // LevelNumber 9 and the ordinary level 40 are both decoys here: the expected 3 comes from the
  // time-attack provider.
  const ChallengeLevelInfo timeAttack{.LevelNumber = 9, .IsTimeAttack = true};
  // The challenge's own number 4 is expected, not ModeLevelNumber, which is 30 just like the
  // ordinary level of that case.
  const ChallengeLevelInfo challenge{.LevelNumber = 4, .ModeLevelNumber = 30};
  for (const Case& c : {Case{"home", true, GameMode::Sort, 7, std::nullopt, 1, {"Home", -1}},
                        Case{"sort level", false, GameMode::Sort, 7, std::nullopt, 1, {"SortLevel", 7}},
                        Case{"shapes level", false, GameMode::Mordane, 12, std::nullopt, 1, {"MordaneLevel", 12}},
                        Case{"time attack", false, GameMode::Sort, 40, timeAttack, 3, {"TimeAttackLevel", 3}},
                        Case{"challenge", false, GameMode::Sort, 30, challenge, 3, {"ChallengesLevel", 4}}}) {
    SCOPED_TRACE(c.name);
    // The first case creates the window and the later ones find the same one again, so they also
    // prove that an open but hidden home window does not count as the home page.
    HomeWindow* home = windows_->FindWindow<HomeWindow>();
    if (c.home && home == nullptr) home = &windows_->CreateWindow<HomeWindow>(Corvath::Ui::UiRootType::Global);
    if (home != nullptr) home->GetGameObject().SetActive(c.home);  // hidden, it stays open under a level
    levels_->mode = c.mode;
    levels_->levelNumber = c.level;
    // A challenge is active exactly when the case supplies one.
    challenges_->active = c.challenge.has_value();
    challenges_->challenge = c.challenge;
    challenges_->timeAttackLevel = c.timeAttackLevel;
    EXPECT_EQ(router_->GetPlacementAndLevel(), c.expected);
  }
}

// Fires the six signals once each and compares whole parameter lists, so a missing, extra,
// reordered or wrongly typed entry fails the test.
TEST_F(AppOpenAnalyticsTest, EachAppOpenSignalIsReportedUnderItsOwnNameWithTheAdsFieldsAsTheyCame) {
  levels_->mode = GameMode::Sort;
  levels_->levelNumber = 7;
  Corvath::Ads::AppOpenAdLoaded ad;
  // This text must not reach the events; the exact comparison below would show it as an extra
  // entry.
  ad.Message = "not reported";
  ad.AdFormat = "APPOPEN";
  ad.AdUnitId = "unit-1";
  // An empty network name has to arrive as an empty string instead of being left out.
  ad.NetworkName = "";
  ad.Placement = "AppReturn";
  ad.AdType = "AppLovinAppOpen";
  signals_->Fire(ad);
  // This signal and the three after it are built from the same ad, which is why one expected list
  // serves all five.
  signals_->Fire(Corvath::Ads::AppOpenAdDisplayed{ad});
  signals_->Fire(Corvath::Ads::AppOpenAdClicked{ad});
  signals_->Fire(Corvath::Ads::AppOpenAdHidden{ad});
  signals_->Fire(Corvath::Ads::AppOpenDisplayFailed{ad});
  signals_->Fire(Corvath::Ads::AppOpenAdLoadFailed{.Message = "not reported",
                                                   .AdLoadFailureInfo = "No fill",
                                                   .ErrorCode = "204",
                                                   .MediatedNetworkErrorCode = 3,
                                                   .AdType = "AppLovinAppOpen"});

  // The names come in the order of firing, which fixes the indices used below: 0 to 4 for the ad
  // signals and 5 for the load failure.
  EXPECT_EQ(analytics_->Names("firebase"),
            (std::vector<std::string>{"AppOpenAdLoaded", "AppOpenAdDisplayed", "AppOpenAdClicked", "AppOpenAdHidden",
                                      "AppOpenDisplayFailed", "AppOpenAdLoadFailed"}));
  const Entries adEntries{{"placement", std::string("SortLevel")},
                          {"level", std::int32_t{7}},
                          {"adType", std::string("AppLovinAppOpen")},
                          {"adFormat", std::string("APPOPEN")},
                          {"adUnitId", std::string("unit-1")},
                          {"networkName", std::string("")},
                          {"adProviderPlacement", std::string("AppReturn")}};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto& event = analytics_->Events()[i];
    EXPECT_EQ(Entries(event.Parameters.begin(), event.Parameters.end()), adEntries) << event.Name;
  }
  // The two codes keep their own types: the error code stays the text "204", while the network's
  // code is the int32 3.
  const auto& failed = analytics_->Events()[5];
  EXPECT_EQ(Entries(failed.Parameters.begin(), failed.Parameters.end()),
            (Entries{{"placement", std::string("SortLevel")},
                     {"level", std::int32_t{7}},
                     {"adType", std::string("AppLovinAppOpen")},
                     {"adLoadFailureInfo", std::string("No fill")},
                     {"errorCode", std::string("204")},
                     {"mediatedNetworkErrorCode", std::int32_t{3}}}));
}

}  // namespace
}  // namespace Game
