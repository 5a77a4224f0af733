/*
 * Checks the goal arithmetic through the four goal numbers, first over won levels and then over
 * changed steps.
 */
#include "game/Shared/StageGoalRules.h"

#include <tuple>

#include <gtest/gtest.h>

namespace Game {
namespace {

using Goals = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

// Packs the goals for one comparison; StagesStep is left out and checked on its own.
Goals Of(const StageGoals& goals) {
  return {goals.PreviousLastReachedGoal, goals.PreviousGoal, goals.CurrentLastReachedGoal, goals.CurrentGoal};
}

TEST(StageGoalRules, AGoalIsReachedWhenItsLastLevelIsWon) {
  StageGoals save = StageGoalRules::Initial(1, 5);
  EXPECT_EQ(Of(save), Goals(1, 1, 1, 6));
  EXPECT_EQ(save.StagesStep, 5);
  EXPECT_FALSE(StageGoalRules::OnLevelCompleting(save, 4, 5));
  EXPECT_TRUE(StageGoalRules::OnLevelCompleting(save, 5, 5));
  EXPECT_EQ(Of(save), Goals(1, 6, 6, 11));
  // Winning level 5 again changes nothing, since the goal is now 11 and needs level 10.
  EXPECT_FALSE(StageGoalRules::OnLevelCompleting(save, 5, 5));
}

TEST(StageGoalRules, AChangedStepRecomputesTheGoals) {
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
    // Starts with all goals 0, so the unchanged case can show that nothing was written.
    StageGoals save;
    save.StagesStep = c.storedStep;
    EXPECT_EQ(StageGoalRules::Recompute(save, c.step, c.level), c.changed) << c.step << " " << c.level;
    EXPECT_EQ(Of(save), c.goals) << c.step << " " << c.level;
  }
  // Level 15 reaches the goal 16 of step 5; with step 0 no level reaches goal 1 again.
  StageGoals save;
  save.StagesStep = 3;
  StageGoalRules::Recompute(save, 5, 12);
  EXPECT_TRUE(StageGoalRules::IsStageUpdateLevel(save, 15));
  // Step 0 gives a quotient of 0 and so a goal of 1, which only level 0 would match.
  StageGoalRules::Recompute(save, 0, 23);
  for (const std::int32_t level : {1, 2, 23}) EXPECT_FALSE(StageGoalRules::OnLevelCompleting(save, level, 0));
}

}  // namespace
}  // namespace Game
