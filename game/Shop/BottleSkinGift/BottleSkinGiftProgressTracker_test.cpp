#include "game/Shop/BottleSkinGift/BottleSkinGiftProgressTracker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/async/testing/LogCapture.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shop/Gifts/ShopGiftProviders.h"
#include "game/Shop/testing/ShopGiftsFixture.h"

namespace Game::Shop {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class TestModePoints final : public IModeLevelPoints {
 public:
  TestModePoints(GameMode mode, std::int32_t points) : points(points), mode_(mode) {}
  GameMode PointsMode() const override { return mode_; }
  std::int32_t LevelPoints() const override { return points; }
  std::int32_t points;

 private:
  GameMode mode_;
};

class TestChallenges final : public IChallengesLevelProvider {
 public:
  bool Active() const override { return active; }
  std::optional<ChallengeLevelInfo> CurrentChallenge() const override { return std::nullopt; }
  bool active = false;
};

std::string TwoGiftBottles() {
  using testing::ItemJson;
  return R"({"Items": [)" + ItemJson("bottle_default", true, "None", 0, "None", 0) + "," +
         ItemJson("bottle_gift_a", false, "GiftBox", 0, "Rewarded", 1) + "," +
         ItemJson("bottle_gift_b", false, "GiftBox", 0, "Rewarded", 1) + "]}";
}

// The tracker over a shop with two gift-box bottle skins, with the rank system off, goals 100/300/600 and a
// step of 200, and the box provider listening for the gifts it asks for.
class TrackerFixture {
 public:
  explicit TrackerFixture(std::vector<IntPair> ranges = {{-1, -1}}, bool withBottleEntry = true)
      : shopConfigs(testing::MakeConfigs(
            R"({"ShopGroups": [{"ShopGroup": "SortBottles", "Items": ["bottle_default", "bottle_gift_a", "bottle_gift_b"]}]})",
            TwoGiftBottles())),
        rig(shopConfigs) {
    configs->ScoreSystemConfig.IsEnabled = true;
    configs->RankSystemConfig.IsEnabled = false;
    configs->RankSystemConfig.RankGoals.Entries = {{1, 100}, {2, 300}, {3, 600}};
    configs->RankSystemConfig.RankIncrementStep = 200;
    GiftBoxTypeConfig rankUp{.GiftSource = GiftSource::RankUpdate, .GiftTypes = {}};
    rankUp.GiftTypes.push_back({.GiftType = GiftType::SortUndo, .GiftPlaces = {1}, .BoxRanges = {}, .Probability = 50});
    if (withBottleEntry) {
      rankUp.GiftTypes.push_back(
          {.GiftType = GiftType::SortBottleShopItem, .GiftPlaces = {2}, .BoxRanges = ranges, .Probability = 50});
    }
    configs->GiftBoxSystemConfig.GiftBoxes = {rankUp};
    engine::SignalBus& bus = *rig.signals;
    bus.DeclareSignal<ClaimGift>().OptionalSubscriber();
    bus.DeclareSignal<ShopItemUnlocked>().OptionalSubscriber();
    bus.DeclareSignal<OpenClaimGiftWindow>().OptionalSubscriber();
    bus.DeclareSignal<LevelCompleting>().OptionalSubscriber();
    bus.DeclareSignal<Flow::SwitchToMordane>().OptionalSubscriber();
    bus.DeclareSignal<Flow::SwitchToSort>().OptionalSubscriber();
    bus.DeclareSignal<Flow::SwitchToJigsawGallery>().OptionalSubscriber();
    bus.DeclareSignal<Flow::SwitchToDailyChallenges>().OptionalSubscriber();
    bus.DeclareSignal<SwitchingToHome>().OptionalSubscriber();
    shopSaver = std::make_shared<ShopSaver>(Corvath::Saves::testing::DetachedServices(saveRequests), shopConfigs);
    shopSaver->PrepareInitial();
    rig.Prepare(shopSaver);
    rankSaver = std::make_shared<RankSaver>(Corvath::Saves::testing::DetachedServices(saveRequests), configs);
    rankSaver->PrepareInitial();
    saver = std::make_shared<BottleSkinGiftSaver>(Corvath::Saves::testing::DetachedServices(saveRequests));
    saver->PrepareInitial();
    box = std::make_shared<ShopBoxGiftProvider>(rig.signals, shopSaver, shopConfigs, groups, rig.shop);
    box->Initialize();
    tracker = std::make_shared<BottleSkinGiftProgressTracker>(
        rig.signals, rank, rankSaver, configs, std::vector<std::shared_ptr<IModeLevelPoints>>{shapes, sort},
        challenges, rig.shop, saver);
    tracker->Initialize();
    claims_ = bus.Subscribe<ClaimGift>([this](const ClaimGift& gift) {
      if (gift.Gift == GiftType::SortBottleShopItem) ++bottleClaims;
    });
  }

  // The level end of a shapes level while the rank system is off: its rank panel asks, then later the
  // level-end command asks again (the window is open and the claim window waits behind a rating window).
  void WinLevel() { rig.signals->Fire<LevelCompleting>(); }

  std::shared_ptr<ShopConfigs> shopConfigs;
  testing::ShopTestRig rig;
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saveRequests =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<ShopSaver> shopSaver;
  std::shared_ptr<RankSaver> rankSaver;
  std::shared_ptr<BottleSkinGiftSaver> saver;
  std::shared_ptr<Game::testing::TestRankSystem> rank = std::make_shared<Game::testing::TestRankSystem>();
  std::shared_ptr<TestChallenges> challenges = std::make_shared<TestChallenges>();
  std::shared_ptr<TestModePoints> shapes = std::make_shared<TestModePoints>(GameMode::Mordane, 40);
  std::shared_ptr<TestModePoints> sort = std::make_shared<TestModePoints>(GameMode::Sort, 90);
  std::shared_ptr<testing::RecordingGroupProvider> groups = std::make_shared<testing::RecordingGroupProvider>();
  std::shared_ptr<ShopBoxGiftProvider> box;
  std::shared_ptr<BottleSkinGiftProgressTracker> tracker;
  int bottleClaims = 0;

 private:
  engine::Subscription claims_;
};

TEST(BottleSkinGiftRankTest, ReadsTheProgressAsARankOnTheGoalsAndTheStepBeyondThem) {
  TrackerFixture bsg;
  for (const auto& [progress, expected] : std::vector<std::pair<float, int>>{
           {0, 0}, {50, 0}, {100, 1}, {299, 1}, {300, 2}, {450, 2}, {600, 3}, {799, 3}, {800, 4}, {1000, 5}}) {
    bsg.saver->SaveProgress(progress);
    EXPECT_EQ(bsg.tracker->GetCurrRank(), expected) << progress;
  }
}

TEST(BottleSkinGiftRankTest, NoGoalsOrNoStepGiveRankZeroAndSaySo) {
  TrackerFixture bsg;
  bsg.saver->SaveProgress(1000);
  engine::testing::LogCapture log(engine::LogLevel::Warning);
  bsg.configs->RankSystemConfig.RankIncrementStep = 0;
  EXPECT_EQ(bsg.tracker->GetCurrRank(), 0);
  bsg.configs->RankSystemConfig.RankIncrementStep = 200;
  bsg.configs->RankSystemConfig.RankGoals.Entries.clear();
  EXPECT_EQ(bsg.tracker->GetCurrRank(), 0);
  EXPECT_THAT(log.Lines(), ElementsAre("[BSG] No rank goals or no rank increment step: the virtual rank is 0.",
                                       "[BSG] No rank goals or no rank increment step: the virtual rank is 0."));
}

struct ReachedCase {
  const char* name;
  bool rankOn;
  bool scoreOn;
  std::vector<IntPair> ranges;
  bool bottleEntry;
  float progress;
  int openedBottles;  // gift-box bottle skins already open, counted as handed out
  bool expected;
};

class BottleSkinGiftReachedTest : public ::testing::TestWithParam<ReachedCase> {};

TEST_P(BottleSkinGiftReachedTest, AsksForABottleSkinAboveTheCounterInsideTheBoxRanges) {
  const ReachedCase& c = GetParam();
  TrackerFixture bsg(c.ranges, c.bottleEntry);
  bsg.configs->RankSystemConfig.IsEnabled = c.rankOn;
  bsg.configs->ScoreSystemConfig.IsEnabled = c.scoreOn;
  for (int i = 0; i < c.openedBottles; ++i) bsg.rig.shop->GetItemsOfGroup(ShopGroup::SortBottles)[1 + i]->OpenToBuy();
  bsg.saver->SaveGiftedSkinsCounter(c.openedBottles);
  bsg.saver->SaveProgress(c.progress);
  EXPECT_EQ(bsg.tracker->IsSkinProgressReached(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BottleSkinGiftReachedTest,
    ::testing::Values(ReachedCase{"BothSystemsOn", true, true, {{-1, -1}}, true, 1000, 0, false},
                      ReachedCase{"RankOff", false, true, {{-1, -1}}, true, 100, 0, true},
                      ReachedCase{"ScoreOff", true, false, {{-1, -1}}, true, 100, 0, true},
                      ReachedCase{"OpenRangeBelowTheFirstGoal", false, true, {{-1, -1}}, true, 50, 0, false},
                      ReachedCase{"NoRanges", false, true, {}, true, 100, 0, true},
                      ReachedCase{"NoBottleEntry", false, true, {{-1, -1}}, false, 1000, 0, false},
                      ReachedCase{"BelowTheRange", false, true, {{2, 3}}, true, 100, 0, false},
                      ReachedCase{"InsideTheRange", false, true, {{2, 3}}, true, 300, 0, true},
                      ReachedCase{"AboveTheRange", false, true, {{2, 3}}, true, 1000, 0, false},
                      ReachedCase{"OpenEndedRange", false, true, {{2, -1}}, true, 1000, 0, true},
                      ReachedCase{"CounterAtTheRank", false, true, {{-1, -1}}, true, 100, 1, false},
                      ReachedCase{"RankAboveTheCounter", false, true, {{-1, -1}}, true, 300, 1, true},
                      ReachedCase{"NoGiftBoxBottleLeft", false, true, {{-1, -1}}, true, 1000, 2, false}),
    [](const auto& info) { return info.param.name; });

// A gift-box bottle skin opened elsewhere (a bundle, the debug panel) moves the counter to the opened count
// and the progress to the rank system's.
TEST(BottleSkinGiftReachedTest, ACounterBehindTheOpenedSkinsIsRefreshedFromTheRankProgress) {
  TrackerFixture bsg;
  bsg.saver->SaveProgress(5000);
  bsg.rank->progress = 300;
  bsg.rig.shop->GetItem("bottle_gift_a")->OpenToBuy();
  EXPECT_TRUE(bsg.tracker->IsSkinProgressReached());
  EXPECT_EQ(bsg.saver->GiftedSkinsCounter(), 1);
  EXPECT_EQ(bsg.saver->CurrentProgress(), 300);
  bsg.rank->progress = 100;
  EXPECT_TRUE(bsg.tracker->IsSkinProgressReached());
  EXPECT_EQ(bsg.saver->CurrentProgress(), 300);
}

TEST(BottleSkinGiftScoringTest, AddsTheLevelPointsOfTheModeBeingPlayed) {
  TrackerFixture bsg;
  engine::testing::LogCapture log(engine::LogLevel::Info);
  bsg.rig.signals->Fire<Flow::SwitchToMordane>();
  bsg.WinLevel();
  EXPECT_EQ(bsg.saver->CurrentProgress(), 40);
  bsg.rig.signals->Fire<Flow::SwitchToSort>();
  bsg.WinLevel();
  bsg.WinLevel();
  EXPECT_EQ(bsg.saver->CurrentProgress(), 220);
  for (const auto leave : {0, 1, 2}) {
    if (leave == 0) bsg.rig.signals->Fire<SwitchingToHome>();
    if (leave == 1) bsg.rig.signals->Fire<Flow::SwitchToJigsawGallery>();
    if (leave == 2) bsg.rig.signals->Fire<Flow::SwitchToDailyChallenges>();
    bsg.WinLevel();
    bsg.rig.signals->Fire<Flow::SwitchToSort>();
  }
  EXPECT_EQ(bsg.saver->CurrentProgress(), 220);
  EXPECT_THAT(log.Lines(), Contains("[BSG] Update progress +40. 0 => 40"));
  EXPECT_THAT(log.Lines(), Contains("New bottle skin gift progress = 220"));
}

TEST(BottleSkinGiftScoringTest, NoScorerInAChallengeOrWhileBothSystemsAreOn) {
  TrackerFixture bsg;
  bsg.challenges->active = true;
  bsg.rig.signals->Fire<Flow::SwitchToMordane>();
  bsg.WinLevel();
  bsg.challenges->active = false;
  bsg.configs->RankSystemConfig.IsEnabled = true;
  bsg.rig.signals->Fire<Flow::SwitchToSort>();
  bsg.WinLevel();
  EXPECT_EQ(bsg.saver->CurrentProgress(), 0);
  EXPECT_EQ(bsg.saver->GiftedSkinsCounter(), 0);
}

// However often a level end asks (the rank panel, then the level-end command behind a rating window), one
// level end opens one bottle skin; the next level end may give the next one, and none follows the last.
TEST(BottleSkinGiftSoundTest, OneLevelEndGivesOneBottleSkinAndNoneFollowsTheLast) {
  TrackerFixture bsg;
  bsg.rank->progress = 1000;
  bsg.saver->SaveProgress(1000);
  bsg.WinLevel();
  EXPECT_TRUE(ClaimBottleSkinGiftWhenDue(bsg.tracker.get(), *bsg.rig.signals));
  EXPECT_FALSE(ClaimBottleSkinGiftWhenDue(bsg.tracker.get(), *bsg.rig.signals));
  EXPECT_FALSE(bsg.tracker->IsSkinProgressReached());
  EXPECT_EQ(bsg.bottleClaims, 1);
  EXPECT_TRUE(bsg.rig.shop->GetItem("bottle_gift_a")->IsOpenedToBuy());
  EXPECT_FALSE(bsg.rig.shop->GetItem("bottle_gift_b")->IsOpenedToBuy());

  bsg.WinLevel();
  EXPECT_TRUE(ClaimBottleSkinGiftWhenDue(bsg.tracker.get(), *bsg.rig.signals));
  EXPECT_TRUE(bsg.rig.shop->GetItem("bottle_gift_b")->IsOpenedToBuy());
  for (int level = 0; level < 3; ++level) {
    bsg.WinLevel();
    EXPECT_FALSE(ClaimBottleSkinGiftWhenDue(bsg.tracker.get(), *bsg.rig.signals));
  }
  EXPECT_EQ(bsg.bottleClaims, 2);
}

}  // namespace
}  // namespace Game::Shop
