#include "game/SortGame/Rules/SortScoreRules.h"

#include <limits>
#include <tuple>

#include <gtest/gtest.h>

namespace Game {
namespace {

using Goals = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

Goals Of(const SortStageProgressSave& save) {
  return {save.PreviousLastReachedGoal, save.PreviousGoal, save.CurrentLastReachedGoal, save.CurrentGoal};
}

TEST(SortScoreRules, ScoreCountsTheBottlesButTheAddedEmptyOnes) {
  SortScorePoints points{10, 1};
  struct Case {
    std::int32_t level;
    std::int32_t empty;
    std::int32_t bottles;
    std::int32_t score;
  };
  const Case cases[] = {
      {7, 2, 6, 56},  // 14 x 4
      {7, 2, 7, 70},  // one extra bottle added during play
      {2, 2, 6, 70},  // levels 1 and 2 count one empty bottle
      {1, 0, 6, 70},
      {3, 0, 6, 84},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortScoreRules::Score(points, c.level, c.empty, c.bottles), c.score) << c.level << " " << c.bottles;
  }
  points.perBlock = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(SortScoreRules::Score(points, 7, 2, 16), std::numeric_limits<std::int32_t>::max());
}

TEST(SortScoreRules, AGoalIsReachedWhenItsLastLevelIsWon) {
  SortStageProgressSave save = SortScoreRules::Initial(1, 5);
  EXPECT_EQ(Of(save), Goals(1, 1, 1, 6));
  EXPECT_EQ(save.StagesStep, 5);
  EXPECT_FALSE(SortScoreRules::OnLevelCompleting(save, 4, 5));
  EXPECT_TRUE(SortScoreRules::OnLevelCompleting(save, 5, 5));
  EXPECT_EQ(Of(save), Goals(1, 6, 6, 11));
  EXPECT_FALSE(SortScoreRules::OnLevelCompleting(save, 5, 5));
}

TEST(SortScoreRules, AChangedStepRecomputesTheGoals) {
  struct Case {
    std::int32_t storedStep;
    std::int32_t step;
    std::int32_t level;
    bool changed;
    Goals goals;
  };
  const Case cases[] = {
      {0, 5, 12, false, {0, 0, 0, 0}},  // a stored 0 stands for 5
      {3, 5, 12, true, {6, 11, 11, 16}},
      {5, 10, 23, true, {11, 21, 21, 31}},
      {5, 10, 4, true, {1, 1, 1, 11}},  // the shapes mode current at its level 4
      {5, 0, 23, true, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SortStageProgressSave save;
    save.StagesStep = c.storedStep;
    EXPECT_EQ(SortScoreRules::Recompute(save, c.step, c.level), c.changed) << c.step << " " << c.level;
    EXPECT_EQ(Of(save), c.goals) << c.step << " " << c.level;
  }
  // Level 15 reaches the goal 16 of step 5; with step 0 no level reaches goal 1 again.
  SortStageProgressSave save;
  save.StagesStep = 3;
  SortScoreRules::Recompute(save, 5, 12);
  EXPECT_TRUE(SortScoreRules::IsStageUpdateLevel(save, 15));
  SortScoreRules::Recompute(save, 0, 23);
  for (const std::int32_t level : {1, 2, 23}) EXPECT_FALSE(SortScoreRules::OnLevelCompleting(save, level, 0));
}

}  // namespace
}  // namespace Game
