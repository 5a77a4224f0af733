#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Shared/GameMode.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game {

// What the in-level roulette button needs to know of the level in play.
struct RouletteLevelState {
  bool challengeActive = false;
  // The challenge being played; none (while one is active) is a time-attack run.
  std::optional<ChallengeLevelInfo> challenge;
  GameMode currentMode = GameMode::Mordane;
  // The level of the current mode, from 1 (the next one once a level was won).
  std::int32_t currentLevel = 1;
  std::int32_t timeAttackLevel = 1;
};

// Which placement triggers a level answers and how the exclusion list names it.
struct RouletteLevelKind {
  // Placed at `LevelCreated` (the shapes mode builds its pieces after the start).
  bool isShapesLevel = false;
  // Placed at `LevelStarted` and `LevelRestarted`.
  bool isSortLevel = false;
  // The corner layout of the shapes figure, else the sort bottles'.
  bool usesShapesLayout = false;
  // The exclusion list's mode name ("Mordane", "Sort", "TimeAttack", "Challenges") and level number.
  std::string modeName;
  std::int32_t levelNumber = 0;
};

RouletteLevelKind RouletteLevelKindOf(const RouletteLevelState& state);

}  // namespace Game
