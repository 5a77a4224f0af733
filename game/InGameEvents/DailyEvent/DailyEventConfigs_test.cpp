/*
 * Checks how the configuration texts of a daily event are read, and how its saved progress
 * behaves. The parsing tests put one event into a bare DailyEventConfigs and compare the parsed
 * blocks, including texts that must throw. The save test uses DailyEventRig to set the loose
 * matching of saved ids against the exact matching of configured ones.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/InGameEvents/testing/DailyEventRig.h"

namespace Game {
namespace {

using testing::EventConfig;

// Writes a block as complexity, "x", count, ":" and task id, so "1:2" appears as "1x2:" and a
// fixed task as "0x0:hints_3".
std::vector<std::string> Blocks(const std::vector<EventTasksBlockInfo>& blocks) {
  std::vector<std::string> texts;
  for (const auto& block : blocks) {
    texts.push_back(std::to_string(block.Complexity) + "x" + std::to_string(block.TasksCount) + ":" + block.TaskId);
  }
  return texts;
}

// The table covers spaces, precedence of the complexity list over ids, an event with no tasks, and
// a count of 0, whose block is dropped.
TEST(DailyEventConfigsTest, ReadsTheTaskListsOfAnEvent) {
  const struct {
    const char* byComplexity;
    const char* ids;
    std::vector<std::string> blocks;
  } cases[] = {
      {"1:2, 2:1", "", {"1x2:", "2x1:"}},
      {" 1 : 2 ", "", {"1x2:"}},
      {"2:1", "a,b", {"2x1:"}},
      {"", "level_sort_5, hints_3", {"0x0:level_sort_5", "0x0:hints_3"}},
      {"", "", {}},
      {"2:0, 1:1", "", {"1x1:"}},
  };
  for (const auto& c : cases) {
    DailyEventConfigs configs;
    configs.EventsConfigs.push_back(EventConfig("e", 1, c.byComplexity, c.ids));
    EXPECT_EQ(Blocks(configs.ParseTasksInEvent("e")), c.blocks) << c.byComplexity << " / " << c.ids;
  }
  DailyEventConfigs configs;
  // Without a colon, "1-2" is a single part instead of a pair.
  configs.EventsConfigs.push_back(EventConfig("e", 1, "1-2"));
  EXPECT_THROW(configs.ParseTasksInEvent("e"), std::invalid_argument);
  EXPECT_TRUE(configs.ParseTasksInEvent("E").empty()) << "event ids are exact";
}

TEST(DailyEventConfigsTest, ReadsTheMilestonesWithAPointForTheFraction) {
  DailyEventConfigs configs;
  // The last entry gives the reward type by its number and has spaces around the colons; both must
  // read.
  configs.EventsConfigs.push_back(EventConfig("e", 1, "1:1", "", "GoldCoin:50:0.3, RedGift:1:0.6, 4 : 1 : 1"));
  const auto rewards = configs.ParseRewardsInEvent("e");
  ASSERT_EQ(rewards.size(), 3u);
  const struct {
    RewardType type;
    int amount;
    float progress;
  } expected[] = {{RewardType::GoldCoin, 50, 0.3f}, {RewardType::RedGift, 1, 0.6f}, {RewardType::GreenGift, 1, 1.0f}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rewards[i].RewardType, expected[i].type);
    EXPECT_EQ(rewards[i].RewardAmount, expected[i].amount);
    EXPECT_FLOAT_EQ(rewards[i].RewardReceivingProgress, expected[i].progress);
    EXPECT_EQ(rewards[i].RewardIndex, i);
  }
  // The decimal comma splits the first text into "GoldCoin:50:0" and "5", and the second piece
  // lacks its parts. Then come an unknown type name and a missing fraction.
  for (const char* text : {"GoldCoin:50:0,5", "Gold:50:0.5", "GoldCoin:50"}) {
    configs.EventsConfigs[0].Reward = text;
    EXPECT_THROW(configs.ParseRewardsInEvent("e"), std::invalid_argument) << text;
  }
}

TEST(DailyEventSaveTest, FindsTasksIgnoringCaseAndKeepsTheCounterOverAReset) {
  testing::DailyEventRig rig;
  rig.saves->SetTaskProgress("Task_A", 2);
  // The id differs only in case, so this replaces the progress in the existing record and adds
  // none.
  rig.saves->SetTaskProgress("task_a", 3);
  ASSERT_EQ(rig.saves->State().DailyTaskSaves.size(), 1u);
  EXPECT_EQ(rig.saves->GetTaskSaveById("TASK_A")->ProgressCount, 3);
  rig.configs->TasksConfigs.push_back(testing::Task("Task_A", "MoveCubesTask"));
  EXPECT_EQ(rig.configs->GetTaskConfigById("task_a"), nullptr);

  rig.saves->SaveClaimedReward(1);
  rig.saves->SaveClaimedReward(1);
  // Claiming the same milestone twice keeps both entries; the save does not remove duplicates.
  EXPECT_THAT(rig.saves->State().ClaimedRewardsIndexes, ::testing::ElementsAre(1, 1));
  rig.saves->IncreaseEventsCounter();
  rig.saves->SaveTasksCompletionTime(500);
  rig.saves->SetPlayerInformed(true);
  // Clears the tasks, claims, completion time and informed flag, but the events counter must
  // survive.
  rig.saves->ResetSaves();
  const DailyEventSave& state = rig.saves->State();
  EXPECT_EQ(state.EventsCounter, 1);
  EXPECT_TRUE(state.DailyTaskSaves.empty());
  EXPECT_TRUE(state.ClaimedRewardsIndexes.empty());
  EXPECT_EQ(state.SecondsFromStartTasksCompletion, 0);
  EXPECT_FALSE(state.IsPlayerInformed);
}

TEST(DailyEventConfigsTest, PackagedDefaultsReadAsEventsTasksAndTypes) {
  // The merged "dt_task_" array is read both ways: task records and type records side by side.
  const nlohmann::json tasks = nlohmann::json::parse(R"([
    {"Id": "LevelCompletionTask", "Description": "Complete {0} levels"},
    {"Id": "sort_3", "IsEnabled": true, "TaskTypeId": "LevelCompletionTask", "Params": "3, Sort", "Points": 10,
     "Complexity": 1, "MaxProgress": 3}])");
  DailyEventConfigs configs;
  // Fields absent from the JSON keep their defaults, so the type record becomes a task with
  // IsEnabled false and Complexity 0.
  configs.TasksConfigs = Corvath::Configs::ReadJson<std::vector<DailyEventTaskConfig>>(tasks);
  configs.TasksTypesConfigs = Corvath::Configs::ReadJson<std::vector<DailyEventTaskTypeConfig>>(tasks);
  ASSERT_NE(configs.GetTaskTypeConfigById("LevelCompletionTask"), nullptr);
  EXPECT_EQ(configs.GetTaskTypeConfigById("LevelCompletionTask")->Description, "Complete {0} levels");
  const auto drawable = configs.GetTaskConfigsByComplexity(1, true);
  ASSERT_EQ(drawable.size(), 1u) << "a type record read as a task is disabled";
  EXPECT_EQ(drawable[0]->Id, "sort_3");
  // With the filter off, complexity 0 finds the type record; sort_3 has complexity 1.
  EXPECT_EQ(configs.GetTaskConfigsByComplexity(0, false).size(), 1u);
}

}  // namespace
}  // namespace Game
