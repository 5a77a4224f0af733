#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/InGameEvents/DailyEvent/DailyEventRewardProvider.h"
#include "game/InGameEvents/DailyEvent/DailyTaskDraw.h"
#include "game/InGameEvents/testing/DailyEventRig.h"

namespace Game {
namespace {

using testing::EventConfig;
using testing::Task;
using testing::TaskType;
using ::testing::ElementsAre;

// The id must be configured, since the lookup's result is dereferenced unchecked.
std::string TypeOf(const DailyEventConfigs& configs, const std::string& id) {
  return configs.GetTaskConfigById(id)->TaskTypeId;
}

TEST(DailyTaskDrawTest, DrawsDistinctTypesAndNoLaterBlockRepeatsOne) {
  DailyEventConfigs configs;
  configs.TasksConfigs = {Task("a1", "A"), Task("a2", "A"), Task("b", "B"), Task("c", "C"),
                          Task("off", "D"), Task("x1", "A", 2), Task("y", "Y", 2)};
  // Index 4 is "off", the only task of type D, so a D among the results would mean a disabled task
  // was drawn.
  configs.TasksConfigs[4].IsEnabled = false;
  // Many seeds are tried because a single draw could satisfy the rules by chance.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random random(seed);
    const auto ids = DrawDailyTaskIds(configs, {{1, 2, ""}, {2, 1, ""}}, random);
    ASSERT_EQ(ids.size(), 3u) << seed;
    const std::set<std::string> types{TypeOf(configs, ids[0]), TypeOf(configs, ids[1]), TypeOf(configs, ids[2])};
    EXPECT_EQ(types.size(), 3u) << seed;
    EXPECT_FALSE(types.contains("D")) << "disabled tasks are not drawn";
    // The second block needs complexity 2, which only x1 and y have. Once type A is used up by the
    // first block, x1 is barred and y is the only choice.
    if (TypeOf(configs, ids[0]) == "A" || TypeOf(configs, ids[1]) == "A") {
      EXPECT_EQ(ids[2], "y") << seed;
    }
  }
  // Two separate generators with one seed are needed, as each draw advances its own.
  engine::Random again(7), same(7);
  EXPECT_EQ(DrawDailyTaskIds(configs, {{1, 2, ""}}, again), DrawDailyTaskIds(configs, {{1, 2, ""}}, same))
      << "a seed replays the draw";
}

TEST(DailyTaskDrawTest, ABlockWithoutEnoughTypesDrawsFewerAndFixedTasksKeepTheirType) {
  DailyEventConfigs configs;
  configs.TasksConfigs = {Task("a", "A"), Task("a2", "A", 2)};
  engine::Random random(3);
  // The first block takes type A, and the only task of complexity 2 is of that type too, so the
  // second block stays empty instead of repeating it.
  EXPECT_THAT(DrawDailyTaskIds(configs, {{1, 1, ""}, {2, 1, ""}}, random), ElementsAre("a"));
  // The fixed a2 leaves type A free, so the second block may draw the very same task again.
  EXPECT_THAT(DrawDailyTaskIds(configs, {{0, 0, "a2"}, {2, 1, ""}}, random), ElementsAre("a2", "a2"))
      << "a fixed task's type is not taken";
}

class DailyEventProgressTest : public ::testing::Test {
 protected:
  DailyEventProgressTest() {
    rig_.configs->TasksTypesConfigs = {TaskType("GainRankPointsTask"), TaskType("MoveCubesTask"),
                                       TaskType("OpenJigsawPuzzlesTask")};
    // p20 and m10 share complexity 2 and are each other's only replacement, while j5 is alone in
    // complexity 1. The replacement test relies on this to know the outcome of a random draw.
    rig_.configs->TasksConfigs = {Task("p20", "GainRankPointsTask", 2, 5, 20), Task("m10", "MoveCubesTask", 2, 5, 10),
                                  Task("j5", "OpenJigsawPuzzlesTask", 1, 5, 5)};
    rig_.Record<DailyEventTasksPrepared>([](const auto&) { return std::string("prepared"); });
  }

  // Writes records in the given order, which become the task indices, and rebuilds the tracker
  // from them. The rebuild also records a "prepared" line, so tests that check the lines clear
  // them afterwards.
  void Tasks(std::initializer_list<const char*> ids) {
    for (const char* id : ids) rig_.saves->SetTaskProgress(id, 0);
    rig_.tracker->Init();
  }

  testing::DailyEventRig rig_;
};

TEST_F(DailyEventProgressTest, PointsCountClaimedTasksAndAllCompleteIsNoted) {
  Tasks({"p20", "j5"});
  EXPECT_EQ(rig_.tracker->MaxEventPoints(), 25);
  EXPECT_EQ(rig_.tracker->EventProgress(), 0);
  rig_.saves->SetTaskRewardClaimed("p20");
  // The claim is already saved when the signal arrives, so the recount finds it: 20 of 25 points
  // is 0.8.
  rig_.signals->Fire(DailyEventTaskRewardClaimed{"p20"});
  EXPECT_FLOAT_EQ(rig_.tracker->EventProgress(), 0.8f);
  rig_.saves->SetTaskRewardClaimed("j5");
  rig_.signals->Fire(DailyEventTaskRewardClaimed{"j5"});
  EXPECT_EQ(rig_.tracker->EventProgress(), 1);

  rig_.timer->StartTimer(DailyEventTimer::MaxSeconds);
  rig_.clock.engine.Seconds(100);
  // A score of 5 fills the need of p20, but j5 is still open, so no completion time may be saved
  // yet.
  rig_.signals->Fire(ScoreUpdated{5});
  EXPECT_EQ(rig_.saves->State().SecondsFromStartTasksCompletion, 0) << "the tiles are still open";
  // Index 1 is j5, the last open task. Its completion makes the tracker save the timer's 100
  // seconds.
  rig_.tracker->DailyEventTasks()[1]->Complete(false);
  EXPECT_EQ(rig_.saves->State().SecondsFromStartTasksCompletion, 100);
}

// A claimed task worth 0 points would make the progress 0 / 0, which is not a number; the tracker
// answers 0 for a maximum of 0.
TEST_F(DailyEventProgressTest, NoPointsMeansNoProgress) {
  rig_.configs->TasksConfigs = {Task("z", "MoveCubesTask", 1, 5, 0)};
  Tasks({"z"});
  rig_.saves->SetTaskRewardClaimed("z");
  rig_.signals->Fire(DailyEventTaskRewardClaimed{"z"});
  EXPECT_EQ(rig_.tracker->EventProgress(), 0);
}

TEST_F(DailyEventProgressTest, AReplacedTaskKeepsItsPlaceAndThePointsFollowAtOnce) {
  Tasks({"j5", "p20"});
  rig_.lines.clear();
  // A separate handle, which keeps the old task alive after the tracker has dropped it.
  const auto previous = rig_.tracker->DailyEventTasks()[1];
  rig_.tracker->UpdateTask(previous);
  ASSERT_EQ(rig_.tracker->DailyEventTasks().size(), 2u);
  EXPECT_EQ(rig_.tracker->DailyEventTasks()[1]->TaskConfig().Id, "m10");
  EXPECT_EQ(rig_.tracker->DailyEventTasks()[1]->TaskIndex, 1);
  const auto& record = rig_.saves->State().DailyTaskSaves[1];
  EXPECT_EQ(record.Id, "m10");
  EXPECT_TRUE(record.IsTaskUpdated);
  EXPECT_FALSE(record.IsTaskUpdatedNotified);
  // The 5 points of j5 plus the 10 of m10, without waiting for a claim to trigger the recount.
  EXPECT_EQ(rig_.tracker->MaxEventPoints(), 15) << "a 20-point task replaced by a 10-point one";
  EXPECT_THAT(rig_.lines, ElementsAre("prepared"));

  // The replaced task is still held by `previous`. Had it kept listening, this score would have
  // written progress for p20 and brought its record back.
  rig_.signals->Fire(ScoreUpdated{5});
  EXPECT_EQ(rig_.saves->GetTaskSaveById("p20"), nullptr) << "the old task stopped";

  rig_.lines.clear();
  // Passes the list's own entry by reference, which the tracker erases during the call; it has to
  // hold the task itself until it is done.
  rig_.tracker->UpdateTask(rig_.tracker->DailyEventTasks()[1]);
  EXPECT_EQ(rig_.tracker->DailyEventTasks()[1]->TaskConfig().Id, "p20") << "an earlier one may come back";
  // Removes m10, so p20 has no other task of complexity 2 left to give way to.
  rig_.configs->TasksConfigs.erase(rig_.configs->TasksConfigs.begin() + 1);
  rig_.lines.clear();
  rig_.tracker->UpdateTask(rig_.tracker->DailyEventTasks()[1]);
  EXPECT_EQ(rig_.tracker->DailyEventTasks()[1]->TaskConfig().Id, "p20");
  EXPECT_TRUE(rig_.lines.empty()) << "no other task of that complexity: nothing changes";
}

TEST_F(DailyEventProgressTest, RecordsWithoutConfigurationAreSkipped) {
  Tasks({"p20", "gone", "j5"});
  ASSERT_EQ(rig_.tracker->DailyEventTasks().size(), 2u);
  // j5 keeps index 2, its place among the records, although it is now second in the list.
  EXPECT_EQ(rig_.tracker->DailyEventTasks()[1]->TaskIndex, 2);
}

// Records the boosters granted.
class RecordingBooster final : public IBoosterInGameEventReward {
 public:
  // Goes through the other overload with ShapesHint, so both kinds of grant end up in the same
  // list.
  void ApplyPlayerReward(std::int32_t amount) override { ApplyPlayerReward(amount, GiftType::ShapesHint); }
  void ApplyPlayerReward(std::int32_t amount, GiftType booster) override {
    granted.push_back(engine::EnumToName(booster) + " " + std::to_string(amount));
  }
  std::vector<std::string> granted;
};

TEST_F(DailyEventProgressTest, MilestonesAreGrantedWithoutTheirFractionAndCoinsCarryTheEventsId) {
  // The coins' source text ends in the current event's id, so an event has to be saved before the
  // claim.
  rig_.events->SaveInGameEvent(std::make_shared<InGameEventSaveModel>(
      InGameEventSaveModel{"e7", InGameEventType::DailyTasksEvent, "12/18/2026 00:00:00", std::nullopt, false}));
  const auto windows = std::make_shared<testing::RecordingRewardWindows>();
  const auto coins = std::make_shared<GoldCoinDailyEventReward>(rig_.wallet, rig_.money, windows, rig_.events);
  const auto booster = std::make_shared<RecordingBooster>();
  DailyEventRewardProvider provider(rig_.signals, nullptr, nullptr, nullptr, coins, booster);
  provider.Initialize();
  // The fraction is cut off, not rounded: 2.9 grants 2.
  rig_.signals->Fire(DailyEventRewardClaimed{RewardType::SortUndo, 2.9f});
  // Must leave the boosters and the wallet untouched, as the exact results below show.
  rig_.signals->Fire(DailyEventRewardClaimed{RewardType::JigsawPuzzlePart, 1});
  rig_.signals->Fire(DailyEventRewardClaimed{RewardType::GoldCoin3, 50});
  EXPECT_THAT(booster->granted, ElementsAre("SortUndo 2"));
  EXPECT_EQ(rig_.wallet->balance, 50);
  EXPECT_EQ(coins->AdditionalSourceInfo(), "DailyEventRewardClaimed_e7");
  EXPECT_EQ(coins->CoinSource(), CoinSource::DailyEventReward);
  EXPECT_THAT(*windows->log, ElementsAre("coins 50"));
}

}  // namespace
}  // namespace Game
