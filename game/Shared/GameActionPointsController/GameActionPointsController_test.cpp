/*
 * Tests the controller against a real level provider and parameter saver, with a signal bus,
 * challenges and a clock that the test controls. The fixture declares the signals, initializes the
 * controller and records two of its events by name. Each test then loads level numbers, fires
 * signals or advances the clock, and compares counts, recorded events and log lines.
 */
#include "game/Shared/GameActionPointsController/GameActionPointsController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/Advertiser/AdSignals.h"
#include "engine/async/testing/LogCapture.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "framework/saves/testing/ManualUtcClock.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

class GameActionPointsTest : public ::testing::Test {
 protected:
  GameActionPointsTest() {
    // All six signals the controller subscribes to are declared here, before Initialize runs
    // below.
    for (auto declare : {&GameActionPointsTest::Declare<HomeInitialized>, &GameActionPointsTest::Declare<LevelStarted>,
                         &GameActionPointsTest::Declare<LevelEnded>, &GameActionPointsTest::Declare<LevelFailing>,
                         &GameActionPointsTest::Declare<Corvath::Ads::InterstitialAdRequested>,
                         &GameActionPointsTest::Declare<Corvath::Ads::InterstitialAdWatched>}) {
      (this->*declare)();
    }
    services_->clock = clock_;
    // Fills in the first record, whose install date the test of the hours reads.
    parameters_->PrepareInitial();
    controller_.Initialize();
    // Only these two events are recorded, so a raise of the others does not show up in points_.
    controller_.ReachedLevelEndedPoint.Add([this] { points_.push_back("ended"); });
    controller_.ReachedPostInterstitialPoint.Add([this] { points_.push_back("after interstitial"); });
  }
  template <class T>
  void Declare() {
    // The shared parts may have declared some of the signals already, so only the missing ones are
    // added.
    if (!parts_.signals->IsDeclared<T>()) parts_.signals->DeclareSignal<T>();
  }
  // The Mordane level comes first and the Sort level second; mixing them up keeps the total but
  // swaps the per-mode counts.
  void Load(int shapes, int sort, GameMode mode) {
    LevelSave save;
    save.MordaneLevel = shapes;
    save.SortLevel = sort;
    save.Mode = mode;
    levels_->Deserialize(save, {});
  }

  // The order of these members matters: each initializer uses the ones above it, and the
  // controller needs nearly all of them.
  testing::LevelProviderParts parts_;
  std::shared_ptr<Corvath::Saves::testing::ManualUtcClock> clock_ =
      std::make_shared<Corvath::Saves::testing::ManualUtcClock>();
  std::shared_ptr<Corvath::Saves::SaveableServices> services_ = Corvath::Saves::testing::DetachedServices(
      std::make_shared<Corvath::Saves::testing::CountingScheduler>());
  std::shared_ptr<LevelProvider> levels_ = parts_.Make(services_);
  std::shared_ptr<GameParametersSaver> parameters_ = std::make_shared<GameParametersSaver>(services_);
  // One challenges object is passed twice, as the provider of challenges and as the provider of
  // time attack levels.
  GameActionPointsController controller_{levels_, parts_.signals, parameters_, parts_.challenges, parts_.challenges,
                                         clock_};
  std::vector<std::string> points_;
};

TEST_F(GameActionPointsTest, OverallCountsAddTheModesAndTheTimeAttack) {
  Load(30, 12, GameMode::Sort);
  parts_.challenges->timeAttackLevel = 1;
  // 30 + 12 + 1 - 3 = 40, which agrees with the 11, 29 and 0 expected of the single modes.
  EXPECT_EQ(controller_.GetOverallPassedLevels(), 40);
  EXPECT_EQ(controller_.GetOverallSortPassedLevels(), 11);
  EXPECT_EQ(controller_.GetOverallMordanePassedLevels(), 29);
  EXPECT_EQ(controller_.GetOverallTimeAttackPassedLevels(), 0);
}

// Every mode counts since the home screen came up, so a mode switch changes nothing; never below zero.
TEST_F(GameActionPointsTest, TheSessionCountFollowsEveryModeSinceHomeLoadedAndNeverGoesNegative) {
  // Sort 20 gives 19 passed levels, Mordane 5 gives 4, and time attack adds none, 23 in all. The
  // first home start takes this as the baseline.
  Load(5, 20, GameMode::Mordane);
  EXPECT_FALSE(controller_.IsHomeLoaded());
  EXPECT_EQ(controller_.GetSessionPassedOverallLevelsCount(), 23);  // measured from 0 before home loads
  parts_.signals->Fire(HomeInitialized{});
  EXPECT_TRUE(controller_.IsHomeLoaded());
  EXPECT_EQ(controller_.GetSessionPassedOverallLevelsCount(), 0);
  // Two more Mordane levels: 19 + 6 = 25, less the baseline of 23, is 2.
  Load(7, 20, GameMode::Mordane);
  EXPECT_EQ(controller_.GetSessionPassedOverallLevelsCount(), 2);
  parts_.signals->Fire(Flow::SwitchToSort{});
  EXPECT_EQ(controller_.GetSessionPassedOverallLevelsCount(), 2);
  // One more Sort level on top: 20 + 6 = 26, less 23, is 3.
  Load(7, 21, GameMode::Sort);
  EXPECT_EQ(controller_.GetSessionPassedOverallLevelsCount(), 3);
  parts_.signals->Fire(HomeInitialized{});  // later home starts keep the session's start
  EXPECT_EQ(controller_.GetSessionPassedOverallLevelsCount(), 3);
  // Nothing is passed now, so the difference of -23 has to come out as 0.
  Load(1, 1, GameMode::Sort);  // a reset save
  EXPECT_EQ(controller_.GetSessionPassedOverallLevelsCount(), 0);
}

TEST_F(GameActionPointsTest, LevelEndsFailuresAndInterstitialsRaiseTheirPoints) {
  Load(4, 1, GameMode::Mordane);
  // Set up before the signals are fired, and at Info, the level at which the controller writes its
  // lines.
  engine::testing::LogCapture lines(engine::LogLevel::Info);
  parts_.signals->Fire(LevelFailing{});
  parts_.signals->Fire(LevelEnded{});
  parts_.signals->Fire(Corvath::Ads::InterstitialAdWatched{});
  // The failed and the won level both count as ended, followed by the watched interstitial.
  EXPECT_THAT(points_, ElementsAre("ended", "ended", "after interstitial"));
  // The failed level keeps its number 4, while the won one is logged as 3, one below the loaded
  // number.
  EXPECT_THAT(lines.Lines(), Contains("iapb: ReachedLevelEndedPoint Mordane 4"));
  EXPECT_THAT(lines.Lines(), Contains("iapb: ReachedLevelEndedPoint Mordane 3"));
  EXPECT_EQ(controller_.GetViewedInterstitialsCount(), 1);
}

TEST_F(GameActionPointsTest, HoursSinceInstallAddTheSpansParts) {
  EXPECT_EQ(parameters_->Save().NoAdsOfferCount, 0);
  const auto installed = ParseInvariantDateTime(parameters_->Save().InstallDateTime);
  ASSERT_TRUE(installed);
  EXPECT_EQ(FormatInvariantDateTime(*installed), parameters_->Save().InstallDateTime);
  // The 900 ms test the rounding: the span is cut to whole seconds, so exactly 24 + 2 + 0.5 = 26.5
  // hours remain.
  clock_->Advance(24h + 2h + 30min + 900ms);
  EXPECT_FLOAT_EQ(controller_.GetPassedTimeInGameHours(), 26.5f);
  EXPECT_EQ(FormatInvariantDateTime(std::chrono::sys_days{std::chrono::year{2025} / 3 / 15} + 14h + 5min + 9s),
            "03/15/2025 14:05:09");
  // The scan reads 2025 as the month and stops at the dash where a slash is due, so there is no
  // result.
  EXPECT_FALSE(ParseInvariantDateTime("2025-03-15 14:05:09"));
}

}  // namespace
}  // namespace Game
