#include "game/SortGame/Rules/SortScoreRules.h"

#include <algorithm>
#include <limits>

namespace Game {
namespace {

std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t SortScoreRules::Score(const SortScorePoints& points, std::int32_t levelNumber,
                                   std::int32_t emptyBottles, std::int32_t bottleCount) {
  const std::int64_t empty = levelNumber == 1 || levelNumber == 2 ? 1 : emptyBottles;
  const std::int64_t perBottle =
      static_cast<std::int64_t>(points.perCompleteBottle) + std::int64_t{4} * points.perBlock;
  const std::int64_t bottles = bottleCount - empty;
  // Both factors fit in 35 bits, so the product cannot overflow 64 bits.
  return Saturated(perBottle * bottles);
}

SortStageProgressSave SortScoreRules::Initial(std::int32_t levelNumber, std::int32_t configuredStep) {
  SortStageProgressSave save;
  save.PreviousLastReachedGoal = levelNumber;
  save.PreviousGoal = levelNumber;
  save.CurrentLastReachedGoal = levelNumber;
  save.CurrentGoal = Saturated(std::int64_t{levelNumber} + configuredStep);
  save.StagesStep = kDefaultStep;
  return save;
}

bool SortScoreRules::IsStageUpdateLevel(const SortStageProgressSave& save, std::int32_t levelNumber) {
  return std::int64_t{save.CurrentGoal} == std::int64_t{levelNumber} + 1;
}

bool SortScoreRules::OnLevelCompleting(SortStageProgressSave& save, std::int32_t levelNumber, std::int32_t step) {
  if (!IsStageUpdateLevel(save, levelNumber)) return false;
  save.PreviousLastReachedGoal = save.CurrentLastReachedGoal;
  save.PreviousGoal = save.CurrentGoal;
  save.CurrentLastReachedGoal = save.CurrentGoal;
  save.CurrentGoal = Saturated(std::int64_t{save.CurrentGoal} + step);
  return true;
}

bool SortScoreRules::Recompute(SortStageProgressSave& save, std::int32_t step, std::int32_t levelNumber) {
  const std::int32_t stored = save.StagesStep == 0 ? kDefaultStep : save.StagesStep;
  if (step == stored) return false;
  save.StagesStep = step;
  const std::int64_t s = step;
  const std::int64_t q = s == 0 ? 0 : levelNumber / s;
  const std::int64_t reached = q * s + 1;
  save.PreviousLastReachedGoal = q < 1 ? 1 : Saturated(reached - s);
  save.PreviousGoal = Saturated(reached);
  save.CurrentLastReachedGoal = Saturated(reached);
  save.CurrentGoal = Saturated(q < 1 ? s + 1 : reached + s);
  return true;
}

}  // namespace Game
