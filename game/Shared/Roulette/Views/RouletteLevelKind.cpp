/*
 * Maps the level in play to its placement flags and exclusion name, with an active challenge
 * taking precedence over the current mode.
 */
#include "game/Shared/Roulette/Views/RouletteLevelKind.h"

namespace Game {
namespace {

RouletteLevelKind ChallengeLevelKind(const RouletteLevelState& state) {
  // A missing challenge counts as time attack, so the else branch below can dereference
  // state.challenge.
  const bool timeAttack = !state.challenge || state.challenge->IsTimeAttack;
  const GameMode mode = state.challenge ? state.challenge->Mode : GameMode::Sort;
  RouletteLevelKind kind;
  kind.isShapesLevel = !timeAttack && mode != GameMode::Sort;
  kind.isSortLevel = timeAttack || mode != GameMode::Mordane;
  kind.usesShapesLayout = !timeAttack && mode == GameMode::Mordane;
  if (timeAttack) {
    kind.modeName = "TimeAttack";
    kind.levelNumber = state.timeAttackLevel;
  } else {
    kind.modeName = "Challenges";
    kind.levelNumber = state.challenge->LevelNumber;
  }
  return kind;
}

}  // namespace

RouletteLevelKind RouletteLevelKindOf(const RouletteLevelState& state) {
  if (state.challengeActive) return ChallengeLevelKind(state);
  // A mode other than Sort and Mordane would set both placement flags. The level number is one
  // less than currentLevel: 4 gives 3.
  return {.isShapesLevel = state.currentMode != GameMode::Sort,
          .isSortLevel = state.currentMode != GameMode::Mordane,
          .usesShapesLayout = state.currentMode == GameMode::Mordane,
          .modeName = ToString(state.currentMode),
          .levelNumber = state.currentLevel - 1};
}

}  // namespace Game
