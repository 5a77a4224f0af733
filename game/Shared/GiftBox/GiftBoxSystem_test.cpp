/*
 * Tests the gift box chain from the event that earns a box to the saved record. The fixture wires
 * the real system, status and saver over one signal bus, with a hand-filled shop and gallery and a
 * scheduler that counts save requests. Tests first add table entries, then usually call
 * FillGiftBoxesStats, because without seeded counters a draw gives just the standard gift. That
 * gift is ShapesHint, so several tests configure SortUndo, which the fallback cannot produce.
 */
#include "game/Shared/GiftBox/GiftBoxSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/async/testing/LogCapture.h"
#include "engine/math/Random.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/GiftBox/UpdateGiftBoxesStatsCommand.h"
#include "game/Shared/Rank/RankSystem.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using Corvath::Saves::testing::CountingScheduler;
using Corvath::Saves::testing::DetachedServices;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

GiftTypeConfig Gift(GiftType type, std::vector<std::int32_t> places, std::int32_t probability,
                    std::vector<IntPair> ranges = {}) {
  return GiftTypeConfig{
      .GiftType = type, .GiftPlaces = std::move(places), .BoxRanges = std::move(ranges), .Probability = probability};
}

// A shop and a gallery the test fills.
class TestShopAndJigsaw final : public IShopBoxGiftProvider, public IJigsawPuzzlesProgress {
 public:
  std::vector<GiftType> GetAvailableGifts() const override { return shopGifts; }
  const std::optional<std::string>& LastGift() const override { return lastGift; }
  bool NotAllPuzzlesPassed() const override { return puzzlesLeft; }
  std::int32_t PassedPuzzlesCount() const override {
    // Thrown while the counters are being computed, which lets a test break the seeding halfway.
    if (failing) throw std::runtime_error("the gallery is not ready");
    return passed;
  }

  std::vector<GiftType> shopGifts;
  std::optional<std::string> lastGift;
  bool puzzlesLeft = false;
  std::int32_t passed = 0;
  bool failing = false;
};

class GiftBoxSystemTest : public ::testing::Test {
 protected:
  GiftBoxSystemTest() {
    // The signals are declared before the services are initialized, since those subscribe to them.
    signals_->DeclareSignal<PrepareGiftBox>();
    signals_->DeclareSignal<ClaimGiftBox>();
    signals_->DeclareSignal<GiftBoxStatusUpdated>();
    signals_->DeclareSignal<RankUpdated>();
    signals_->DeclareSignal<StageProgressGoalReached>();
    signals_->DeclareSignal<ScoreUpdated>();
    status_->Initialize();
    saver_->Initialize();
    system_.Initialize();
    rankSaver_->PrepareInitial();
    saver_->PrepareInitial();
    levels_->PrepareInitial();
    // The generator is shared by the whole process, so it is seeded here to keep a test
    // independent of those that ran before it.
    engine::Random::Shared().InitState(7);
  }

  void Table(GiftSource source, std::vector<GiftTypeConfig> gifts) {
    configs_->GiftBoxSystemConfig.GiftBoxes.push_back({.GiftSource = source, .GiftTypes = std::move(gifts)});
  }
  // Draws a box of the source and gives its gift types.
  std::vector<GiftType> Draw(GiftSource source) {
    std::vector<GiftType> types;
    // Lives only for this call, so the lambda's reference to the local list is not used after the
    // return. The system fires the box before PrepareGiftBox returns, so the list is filled by
    // then.
    const engine::Subscription drawn =
        signals_->Subscribe<PrepareGiftBox>([&types](const PrepareGiftBox& box) { types = box.Gifts; });
    system_.PrepareGiftBox(source);
    return types;
  }
  std::int32_t Counter(GiftSource source) {
    // Dereferences the optional, so the counters must have been seeded before this is called.
    for (const auto& entry : *saver_->CurrentBoxSave().GiftBoxesStats)
      if (entry.GiftSource == source) return entry.Counter;
    return -1;
  }

  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<MordaneConfigs> configs_ = std::make_shared<MordaneConfigs>();
  std::shared_ptr<CountingScheduler> scheduler_ = std::make_shared<CountingScheduler>();
  testing::LevelProviderParts levelParts_{};
  // Initializers run in declaration order: this lambda uses signals_, scheduler_ and levelParts_,
  // which therefore have to stay above it.
  std::shared_ptr<LevelProvider> levels_ = [this] {
    levelParts_.signals = signals_;
    signals_->DeclareSignal<Flow::SwitchToMordane>();
    signals_->DeclareSignal<Flow::SwitchToSort>();
    signals_->DeclareSignal<LevelCompleted>();
    return levelParts_.Make(DetachedServices(scheduler_));
  }();
  std::shared_ptr<TestShopAndJigsaw> shop_ = std::make_shared<TestShopAndJigsaw>();
  std::shared_ptr<RankSaver> rankSaver_ = std::make_shared<RankSaver>(DetachedServices(scheduler_), configs_);
  std::shared_ptr<GiftBoxStatus> status_ = std::make_shared<GiftBoxStatus>(signals_);
  // Shares the status and the signal bus with the system under test, so a drawn box reaches the
  // record and asks for a save as in the running game.
  std::shared_ptr<GiftBoxSaver> saver_ = std::make_shared<GiftBoxSaver>(
      DetachedServices(scheduler_), signals_, status_,
      std::make_shared<GiftBoxesCalculatorInPlayer>(rankSaver_, levels_, configs_, shop_));
  // The same object is passed twice, once as the gallery and once as the shop.
  GiftBoxSystem system_{signals_, configs_, shop_, saver_, shop_};
};

TEST(GiftBoxRangesTest, ACounterIsAllowedInsideAnyRangeOrWithNoClosedRange) {
  struct Case {
    std::vector<IntPair> ranges;
    std::set<int> allowed;
  };
  // In the last row a counter of 3 lies in neither range, while 5 lies inside (4, 6). The
  // open-ended rows stop at 9 only because the loop below does.
  const std::vector<Case> cases = {
      {{{1, 3}}, {1, 2, 3}},
      {{{5, -1}}, {5, 6, 7, 8, 9}},
      {{{-1, -1}}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{{1, 1}, {4, 6}}, {1, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    for (int counter = 0; counter < 10; ++counter)
      EXPECT_EQ(IsInBoxRanges(c.ranges, counter), c.allowed.contains(counter)) << "counter " << counter;
  }
}

TEST(GiftBoxWeightsTest, TheOneCertainGiftAlwaysWinsTwoCertainOnesAreDrawnByWeight) {
  engine::Random::Shared().InitState(3);
  const std::vector<std::pair<GiftType, std::int32_t>> certain = {
      {GiftType::SortUndo, 30}, {GiftType::ShapesHint, 100}, {GiftType::SortAdditionalBottle, 30}};
  // The weights of 30 play no part here: the single 100 is returned before a number is drawn.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(DrawWeighted(certain), GiftType::ShapesHint);

  const std::vector<std::pair<GiftType, std::int32_t>> twoCertain = {
      {GiftType::SortUndo, 30}, {GiftType::ShapesHint, 100}, {GiftType::SortAdditionalBottle, 100}};
  std::set<GiftType> drawn;
  // The dereference relies on a positive sum, here 30 + 100 + 100 = 230, for which the draw gives
  // a type.
  for (int i = 0; i < 200; ++i) drawn.insert(*DrawWeighted(twoCertain));
  // All three types turn up, including the one of weight 30, so neither 100 was treated as
  // certain.
  EXPECT_EQ(drawn.size(), 3u);

  // With no weights, or only zeros, no running sum exceeds the drawn number, and the result is
  // empty.
  EXPECT_FALSE(DrawWeighted({}));
  EXPECT_FALSE(DrawWeighted({{GiftType::SortUndo, 0}, {GiftType::ShapesHint, 0}}));
}

TEST_F(GiftBoxSystemTest, ARankUpDrawsOneBoxInsideTheRankUpdateWithCounterOne) {
  // Place 1 lists both types, but SortUndo is the only one of weight 100 and wins. Place 2 lists
  // ShapesHint alone. The range (1, 1) admits SortUndo to the first box of the source only.
  Table(GiftSource::RankUpdate, {Gift(GiftType::SortUndo, {1}, 100, {{1, 1}}), Gift(GiftType::ShapesHint, {1, 2}, 50)});
  saver_->FillGiftBoxesStats();
  configs_->RankSystemConfig = {
      .IsEnabled = true, .RankGoals = {{{1, 100}}}, .RankIncrementStep = 50, .RankShields = {}};
  configs_->ScoreSystemConfig.IsEnabled = true;
  // Run again, because the fixture prepared the rank record before this test filled in the rank
  // configuration.
  rankSaver_->PrepareInitial();
  RankSystem rank{configs_, rankSaver_, signals_};
  rank.Initialize();
  bool pendingInsideRankUpdate = false;
  // Subscribed after the system, so this handler runs behind the one that draws the box and can
  // already see it as pending.
  const engine::Subscription seen =
      signals_->Subscribe<RankUpdated>([&] { pendingInsideRankUpdate = status_->NeedToShowRankUpdatedWindow(); });
  const int savesBefore = scheduler_->requests;

  // 100 points meet the configured goal of 100, which makes the rank system announce the rank-up.
  signals_->Fire(ScoreUpdated{.Score = 100});
  EXPECT_TRUE(pendingInsideRankUpdate);
  ASSERT_EQ(status_->GiftBoxes()->size(), 1u);
  const GiftBoxModel box = *status_->GetGiftBox(GiftSource::RankUpdate);
  EXPECT_THAT(box.Gifts, ElementsAre(GiftModel{GiftType::SortUndo, GameMode::Undefined, 1},
                                     GiftModel{GiftType::ShapesHint, GameMode::Mordane, 1}));
  EXPECT_EQ(Counter(GiftSource::RankUpdate), 1);
  // Only growth is checked: the counter and the new box each ask for a save, and the rank saver
  // uses the same scheduler.
  EXPECT_GT(scheduler_->requests, savesBefore);
}

TEST_F(GiftBoxSystemTest, ATypeListedForBothPlacesIsNeverDrawnTwiceInOneBox) {
  Table(GiftSource::StageGoalReached, {Gift(GiftType::ShapesHint, {1, 2}, 50)});
  saver_->FillGiftBoxesStats();
  // Place 1 takes the type, and place 2 is then left without a candidate, so the box has one gift
  // and not two.
  for (int i = 0; i < 20; ++i) EXPECT_THAT(Draw(GiftSource::StageGoalReached), ElementsAre(GiftType::ShapesHint));
}

TEST_F(GiftBoxSystemTest, TheSameSeedDrawsTheSameBoxes) {
  Table(GiftSource::Undefined, {Gift(GiftType::ShapesHint, {1, 2}, 50), Gift(GiftType::SortUndo, {1, 2}, 50),
                                Gift(GiftType::SortAdditionalBottle, {1, 2}, 50)});
  saver_->FillGiftBoxesStats();
  std::vector<std::vector<GiftType>> first;
  // Championship has no entry of its own, so these draws use the Undefined table. The fixture's
  // seed of 7 is still in force for them.
  for (int i = 0; i < 10; ++i) first.push_back(Draw(GiftSource::Championship));
  engine::Random::Shared().InitState(7);
  // The counter goes on from 11 to 20 here, which does not matter because these gifts have no
  // ranges; only the seed decides.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Draw(GiftSource::Championship), first[i]);
}

TEST_F(GiftBoxSystemTest, ASourceWithoutItsOwnEntryUsesTheUndefinedOne) {
  // Placed first, so that a lookup that merely took the first entry would give ShapesHint and
  // fail.
  Table(GiftSource::RankUpdate, {Gift(GiftType::ShapesHint, {1}, 100)});
  Table(GiftSource::Undefined, {Gift(GiftType::SortUndo, {1}, 100)});
  saver_->FillGiftBoxesStats();
  EXPECT_THAT(Draw(GiftSource::DailyTasks), ElementsAre(GiftType::SortUndo));
  // The box is counted under the source asked for, even though the table of another one supplied
  // the gifts.
  EXPECT_EQ(Counter(GiftSource::DailyTasks), 1);
}

TEST_F(GiftBoxSystemTest, NoAllowedGiftNoEntryOrNoCounterYetGivesTheFallbackGiftWithItsRedLine) {
  // Each gift is barred for its own reason: an empty shop, no puzzles left, and a counter of 1
  // below the range's 5.
  Table(GiftSource::RankUpdate, {Gift(GiftType::SortCubeShopItem, {1}, 100), Gift(GiftType::JigsawPuzzle, {2}, 100),
                                 Gift(GiftType::SortUndo, {2}, 50, {{5, -1}})});
  engine::testing::LogCapture log(engine::LogLevel::Info);
  // Before the counters are seeded.
  EXPECT_THAT(Draw(GiftSource::RankUpdate), ElementsAre(GiftType::ShapesHint));
  saver_->FillGiftBoxesStats();
  // Nothing allowed: no skin in the shop, every picture passed, the counter outside the range.
  EXPECT_THAT(Draw(GiftSource::RankUpdate), ElementsAre(GiftType::ShapesHint));
  // No entry and no Undefined entry.
  EXPECT_THAT(Draw(GiftSource::Championship), ElementsAre(GiftType::ShapesHint));
  EXPECT_THAT(log.Lines(), Contains("<color=red>No gifts by calculations! Added standard gift.</color>"));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("SortCubeShopItem cannot be gifted. No available items in shop.")));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("giftType == GiftType.JigsawPuzzle and all puzzles are passed.")));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("SortUndo range: (5, -1)")));
  // The count is 1 and not 2, because the draw before the seeding had no counter to raise.
  EXPECT_THAT(log.Lines(), Contains("<color=yellow>Box counter by type RankUpdate = 1</color>"));

  shop_->shopGifts = {GiftType::SortCubeShopItem};
  shop_->puzzlesLeft = true;
  // The second counted box is still below 5, so SortUndo stays out and the jigsaw is the only gift
  // for place 2.
  EXPECT_THAT(Draw(GiftSource::RankUpdate), ElementsAre(GiftType::SortCubeShopItem, GiftType::JigsawPuzzle));
}

TEST_F(GiftBoxSystemTest, SeededCountersFollowTheProgressAndAreSeededOnce) {
  configs_->StagedProgressConfig = {.MordaneStagedProgressStep = 10, .SortStagedProgressStep = 0};
  // With a step of 10, level 25 stands for the two reached stage goals expected below.
  levels_->CurrentMordaneLevelNumber().SetTo(25);
  // Rank 4 is expected as three earlier boxes, one for each rank-up from rank 1.
  rankSaver_->CurrentSave().CurrentRankLevel = 4;
  shop_->passed = 2;
  saver_->FillGiftBoxesStats();
  const std::vector<GiftBoxStatisticsData> expected = {
      {GiftSource::Undefined, 0},        {GiftSource::RankUpdate, 3},   {GiftSource::JigsawPuzzlePassing, 2},
      {GiftSource::StageGoalReached, 2}, {GiftSource::Championship, 0}, {GiftSource::DailyTasks, 0}};
  EXPECT_EQ(*saver_->CurrentBoxSave().GiftBoxesStats, expected);

  // Seeded with 3, the source reaches 4 only by counting this box first. Checking the range before
  // counting would give the standard gift instead.
  Table(GiftSource::RankUpdate, {Gift(GiftType::SortUndo, {1}, 50, {{4, 4}})});
  EXPECT_THAT(Draw(GiftSource::RankUpdate), ElementsAre(GiftType::SortUndo));
  EXPECT_EQ(Counter(GiftSource::RankUpdate), 4);

  // A later home start leaves existing counters alone.
  rankSaver_->CurrentSave().CurrentRankLevel = 9;
  // Seeding anew would replace the 4 with a count taken from rank 9.
  saver_->FillGiftBoxesStats();
  EXPECT_EQ(Counter(GiftSource::RankUpdate), 4);
}

// The home start's step logs its own failure and completes, so the rest of the home start runs.
TEST_F(GiftBoxSystemTest, TheHomeStartStepLogsAFailedSeedingAndCompletes) {
  shop_->failing = true;
  UpdateGiftBoxesStatsCommand command;
  command.Inject(saver_);
  engine::testing::LogCapture log;
  engine::Task<void> run = command.Execute();
  ASSERT_TRUE(run.IsDone());
  EXPECT_FALSE(run.IsFaulted());
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("The gift box statistics could not be filled")));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("the gallery is not ready")));
  // The list is stored only when complete, so the throw leaves the counters absent, and the second
  // run below can still seed them.
  EXPECT_FALSE(saver_->CurrentBoxSave().GiftBoxesStats);

  shop_->failing = false;
  // The same command object runs a second time and now seeds all six sources.
  EXPECT_TRUE(command.Execute().IsDone());
  EXPECT_EQ(saver_->CurrentBoxSave().GiftBoxesStats->size(), 6u);
}

TEST_F(GiftBoxSystemTest, TheStatusSharesTheRecordsBoxesAndAClaimRemovesOneAndSaves) {
  GiftBoxSave loaded;
  loaded.GiftBoxes = {GiftBoxModel{GiftSource::StageGoalReached, {{GiftType::SortUndo, GameMode::Undefined, 1}}}};
  saver_->Deserialize(loaded, {});
  // Loading fills the record but does not share it; the status learns of the list in
  // FillGiftBoxesStats.
  EXPECT_EQ(status_->GiftBoxes(), nullptr);
  EXPECT_FALSE(status_->NeedToShowStageGoalReachedWindow());
  // A box drawn before the first home start waits in the status and joins behind the record's boxes.
  system_.PrepareGiftBox(GiftSource::RankUpdate);
  saver_->FillGiftBoxesStats();
  // Compares addresses: the status works on the record's own vector and not on a copy, so its
  // changes need no copying back before a save.
  EXPECT_EQ(status_->GiftBoxes(), &saver_->CurrentBoxSave().GiftBoxes);
  ASSERT_EQ(saver_->CurrentBoxSave().GiftBoxes.size(), 2u);
  EXPECT_EQ(saver_->CurrentBoxSave().GiftBoxes[1].GiftSource, GiftSource::RankUpdate);
  EXPECT_TRUE(status_->NeedToShowStageGoalReachedWindow());
  EXPECT_TRUE(status_->NeedToShowRankUpdatedWindow());

  const int savesBefore = scheduler_->requests;
  // The claim carries a separate copy of the box, which is matched by value against the pending
  // ones.
  signals_->Fire(ClaimGiftBox{.GiftBox = loaded.GiftBoxes[0]});
  ASSERT_EQ(saver_->CurrentBoxSave().GiftBoxes.size(), 1u);
  EXPECT_EQ(saver_->CurrentBoxSave().GiftBoxes[0].GiftSource, GiftSource::RankUpdate);
  // Removing the box fires one update, and the saver turns that into exactly one request.
  EXPECT_EQ(scheduler_->requests, savesBefore + 1);
  EXPECT_EQ(saver_->Serialize().GiftBoxes.size(), 1u);
}

TEST_F(GiftBoxSystemTest, ANewRecordHasNoBoxesAndNoCountersAndIsWrittenByNames) {
  EXPECT_TRUE(saver_->Serialize().GiftBoxes.empty());
  EXPECT_FALSE(saver_->Serialize().GiftBoxesStats);
  // Absent counters leave their key out altogether, which keeps a record that was not seeded apart
  // from one with an empty list.
  EXPECT_EQ(Corvath::Saves::Json(saver_->Serialize()).dump(), R"({"GiftBoxes":[]})");

  GiftBoxSave save;
  save.GiftBoxes = {GiftBoxModel{GiftSource::RankUpdate, {{GiftType::ShapesHint, GameMode::Mordane, 1}}}};
  save.GiftBoxesStats = std::vector<GiftBoxStatisticsData>{{GiftSource::DailyTasks, 2}};
  // The text is compared whole, so the names and the order of the fields are part of what this
  // test holds fixed.
  const Corvath::Saves::Json json = save;
  EXPECT_EQ(
      json.dump(),
      R"({"GiftBoxes":[{"GiftSource":"RankUpdate","Gifts":[{"Type":"ShapesHint","GameMode":"Mordane","Count":1}]}],)"
      R"("GiftBoxesStats":[{"GiftSource":"DailyTasks","Counter":2}]})");
  // Numbers are read as well.
  const auto read =
      Corvath::Saves::Json::parse(R"({"GiftBoxes":[{"GiftSource":3,"Gifts":[{"Type":1,"GameMode":1,"Count":1}]}]})")
          .get<GiftBoxSave>();
  // Here 3 stands for StageGoalReached and 1 for SortAdditionalBottle, so renumbering these enums
  // would change how numeric records are read.
  EXPECT_EQ(read.GiftBoxes[0].GiftSource, GiftSource::StageGoalReached);
  EXPECT_EQ(read.GiftBoxes[0].Gifts[0].Type, GiftType::SortAdditionalBottle);
}

}  // namespace
}  // namespace Game
