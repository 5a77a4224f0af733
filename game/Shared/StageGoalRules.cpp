/*
 * Advances a record of four goal numbers as levels are won, and rebuilds it when the step between
 * goals changes.
 */
#include "game/Shared/StageGoalRules.h"

#include "game/Shared/SaturatedInt.h"

namespace Game {

StageGoals StageGoalRules::Initial(std::int32_t levelNumber, std::int32_t configuredStep) {
  StageGoals goals;
  goals.PreviousLastReachedGoal = levelNumber;
  goals.PreviousGoal = levelNumber;
  goals.CurrentLastReachedGoal = levelNumber;
  goals.CurrentGoal = SaturatedAdd(levelNumber, configuredStep);
  goals.StagesStep = kDefaultStep;
  return goals;
}

bool StageGoalRules::IsStageUpdateLevel(const StageGoals& goals, std::int32_t levelNumber) {
  // Widened so that adding 1 to the largest level number cannot overflow.
  return std::int64_t{goals.CurrentGoal} == std::int64_t{levelNumber} + 1;
}

bool StageGoalRules::OnLevelCompleting(StageGoals& goals, std::int32_t levelNumber, std::int32_t step) {
  if (!IsStageUpdateLevel(goals, levelNumber)) return false;
  // Old values move to the previous pair before the current pair is overwritten: 1, 1, 1, 6 with
  // step 5 becomes 1, 6, 6, 11.
  goals.PreviousLastReachedGoal = goals.CurrentLastReachedGoal;
  goals.PreviousGoal = goals.CurrentGoal;
  goals.CurrentLastReachedGoal = goals.CurrentGoal;
  goals.CurrentGoal = SaturatedAdd(goals.CurrentGoal, step);
  return true;
}

bool StageGoalRules::Recompute(StageGoals& goals, std::int32_t step, std::int32_t levelNumber) {
  const std::int32_t stored = goals.StagesStep == 0 ? kDefaultStep : goals.StagesStep;
  if (step == stored) return false;
  goals.StagesStep = step;
  const std::int64_t s = step;
  // A step of 0 must not divide. Level 12 with step 5 gives 2, so reached is 11 and the goals are
  // 6, 11, 11, 16.
  const std::int64_t q = s == 0 ? 0 : levelNumber / s;
  const std::int64_t reached = q * s + 1;
  goals.PreviousLastReachedGoal = q < 1 ? 1 : SaturatedInt32(reached - s);
  goals.PreviousGoal = SaturatedInt32(reached);
  goals.CurrentLastReachedGoal = SaturatedInt32(reached);
  goals.CurrentGoal = SaturatedInt32(q < 1 ? s + 1 : reached + s);
  return true;
}

}  // namespace Game
