/*
 * Derives from the player's current progress how many gift boxes a source accounts for, reading
 * the rank, level or puzzle services afresh on each call and storing nothing.
 */
#include "game/Shared/GiftBox/GiftBoxesCalculatorInPlayer.h"

namespace Game {
namespace {

// Whole stages passed in a mode; a step of 0 counts none.
std::int32_t StagesPassed(std::int32_t levelNumber, std::int32_t step) {
  // Level 1 has passed nothing, so with a step of 10, level 10 gives 0 and level 11 gives 1.
  return step == 0 ? 0 : (levelNumber - 1) / step;
}

}  // namespace

std::int32_t GiftBoxesCalculatorInPlayer::GetPassedGiftBoxesCount(GiftSource source) {
  switch (source) {
    case GiftSource::RankUpdate:
      return rank_->CurrentSave().CurrentRankLevel - 1;
    case GiftSource::StageGoalReached:
      return PassedStageGoals();
    case GiftSource::JigsawPuzzlePassing:
      return jigsaw_->PassedPuzzlesCount();
    default:
      return 0;
  }
}

std::int32_t GiftBoxesCalculatorInPlayer::PassedStageGoals() {
  const StagedProgressConfig& steps = configs_->StagedProgressConfig;
  // Each mode is divided by its own step before the sum, so leftover levels never combine into a
  // stage.
  return StagesPassed(levels_->CurrentMordaneLevelNumber().Get(), steps.MordaneStagedProgressStep) +
         StagesPassed(levels_->CurrentSortLevelNumber().Get(), steps.SortStagedProgressStep);
}

}  // namespace Game
