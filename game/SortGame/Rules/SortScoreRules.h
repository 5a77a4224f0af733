#pragma once

#include <cstdint>

#include "framework/saves/ISaveComponent.h"

namespace Game {

// The configured points of a sorted bottle: for the bottle, and for each of its cubes.
struct SortScorePoints {
  std::int32_t perCompleteBottle = 0;
  std::int32_t perBlock = 0;
};

// The fields of the "SortStageProgressSave" record: the stage goals of the sort mode, a goal every
// `step` levels.
struct SortStageProgressSave : Corvath::Saves::ISaveComponent {
  std::int32_t PreviousLastReachedGoal = 0;
  std::int32_t PreviousGoal = 0;
  std::int32_t CurrentLastReachedGoal = 0;
  // The next goal: a sort level number + 1.
  std::int32_t CurrentGoal = 0;
  // The step the goals were last computed with; 0 in a stored record stands for kDefaultStep.
  std::int32_t StagesStep = 0;
  bool UseCustomStep = false;
  std::int32_t CustomStep = 0;
};

// The sort score of a won plain level, and the stage goals.
class SortScoreRules {
 public:
  static constexpr std::int32_t kDefaultStep = 5;

  // (points per bottle + 4 x points per cube) for every bottle on the field (extra ones included) but the
  // empty ones the level adds; levels 1 and 2 count one empty bottle whatever their data say. Saturates
  // instead of overflowing on extreme configuration values.
  static std::int32_t Score(const SortScorePoints& points, std::int32_t levelNumber, std::int32_t emptyBottles,
                            std::int32_t bottleCount);

  static std::int32_t StepInForce(const SortStageProgressSave& save, std::int32_t configuredStep) {
    return save.UseCustomStep ? save.CustomStep : configuredStep;
  }
  // The record of a save file without one, at sort level `levelNumber`.
  static SortStageProgressSave Initial(std::int32_t levelNumber, std::int32_t configuredStep);
  static bool IsStageUpdateLevel(const SortStageProgressSave& save, std::int32_t levelNumber);
  // Winning sort level `levelNumber` (not yet advanced): when it reaches the current goal, the goals move
  // on by `step` and true is returned (a save and the goal signal follow).
  static bool OnLevelCompleting(SortStageProgressSave& save, std::int32_t levelNumber, std::int32_t step);
  // At start-up with level `levelNumber` current: goals computed afresh when the step in force differs from
  // the one they were computed with. Returns whether the record changed.
  static bool Recompute(SortStageProgressSave& save, std::int32_t step, std::int32_t levelNumber);
};

}  // namespace Game
