/*
 * Checks RouletteLevelKindOf with a table of level states, covering both plain modes, time attack
 * with and without a challenge record, and both kinds of ordinary challenge.
 */
#include "game/Shared/Roulette/Views/RouletteLevelKind.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// ModeLevelNumber is fixed at 5, a number no row expects, so reading it in place of LevelNumber
// would fail.
ChallengeLevelInfo Challenge(GameMode mode, bool timeAttack, int number) {
  return {.LevelNumber = number, .ModeLevelNumber = 5, .IsTimeAttack = timeAttack, .Mode = mode};
}

TEST(RouletteLevelKindTest, TriggersLayoutAndExclusionNames) {
  struct Case {
    const char* name;
    RouletteLevelState state;
    bool shapes;
    bool sort;
    bool shapesLayout;
    const char* mode;
    int level;
  };
  // The time-attack row holds challenge number 2 but expects 9, its timeAttackLevel. The last row
  // sets currentMode to Sort and still expects the shapes flags, because the challenge's own mode
  // decides.
  const Case cases[] = {
      {"shapes", {.currentMode = GameMode::Mordane, .currentLevel = 4}, true, false, true, "Mordane", 3},
      {"sort", {.currentMode = GameMode::Sort, .currentLevel = 7}, false, true, false, "Sort", 6},
      {"time attack",
       {.challengeActive = true, .challenge = Challenge(GameMode::Sort, true, 2), .timeAttackLevel = 9},
       false, true, false, "TimeAttack", 9},
      {"time attack before its record",
       {.challengeActive = true, .timeAttackLevel = 1},
       false, true, false, "TimeAttack", 1},
      {"sort challenge",
       {.challengeActive = true, .challenge = Challenge(GameMode::Sort, false, 4)},
       false, true, false, "Challenges", 4},
      {"shapes challenge",
       {.challengeActive = true, .challenge = Challenge(GameMode::Mordane, false, 6), .currentMode = GameMode::Sort},
       true, false, true, "Challenges", 6},
  };
  for (const Case& c : cases) {
    const RouletteLevelKind kind = RouletteLevelKindOf(c.state);
    // The row name is streamed into each failure message, since all rows share these lines.
    EXPECT_EQ(kind.isShapesLevel, c.shapes) << c.name;
    EXPECT_EQ(kind.isSortLevel, c.sort) << c.name;
    EXPECT_EQ(kind.usesShapesLayout, c.shapesLayout) << c.name;
    EXPECT_EQ(kind.modeName, c.mode) << c.name;
    EXPECT_EQ(kind.levelNumber, c.level) << c.name;
  }
}

}  // namespace
}  // namespace Game
