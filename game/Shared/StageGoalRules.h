#pragma once

#include <cstdint>

#include "framework/saves/ISaveComponent.h"

namespace Game {

// The stage goals of a mode's save record ("SortStageProgressSave", "MordaneStageProgressSave"): a goal
// every `step` levels of the mode.
struct StageGoals : Corvath::Saves::ISaveComponent {
  std::int32_t PreviousLastReachedGoal = 0;
  std::int32_t PreviousGoal = 0;
  std::int32_t CurrentLastReachedGoal = 0;
  // The next goal: a level number of the mode + 1.
  std::int32_t CurrentGoal = 0;
  // The step the goals were last computed with; 0 in a stored record stands for kDefaultStep.
  std::int32_t StagesStep = 0;
  bool UseCustomStep = false;
  std::int32_t CustomStep = 0;
};

// How the stage goals of either mode move on as its levels are won.
class StageGoalRules {
 public:
  static constexpr std::int32_t kDefaultStep = 5;

  static std::int32_t StepInForce(const StageGoals& goals, std::int32_t configuredStep) {
    return goals.UseCustomStep ? goals.CustomStep : configuredStep;
  }
  // The goals of a save file without a record, at level `levelNumber`.
  static StageGoals Initial(std::int32_t levelNumber, std::int32_t configuredStep);
  static bool IsStageUpdateLevel(const StageGoals& goals, std::int32_t levelNumber);
  // Winning level `levelNumber` (not yet advanced): when it reaches the current goal, the goals move on by
  // `step` and true is returned (a save and the goal signal follow).
  static bool OnLevelCompleting(StageGoals& goals, std::int32_t levelNumber, std::int32_t step);
  // At start-up with level `levelNumber` current: goals computed afresh when the step in force differs from
  // the one they were computed with. Returns whether the goals changed.
  static bool Recompute(StageGoals& goals, std::int32_t step, std::int32_t levelNumber);
};

}  // namespace Game
