/*
 * Runs one any-colour system through a table of level starts and checks both the flag it computes
 * and that the flag holds until the next start.
 */
#include "game/SortGame/SortAnyColorSystem.h"

#include <gtest/gtest.h>

#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

TEST(SortAnyColorSystemTest, OnInChallengesOtherThanTheTimeAttackFromLevelStartToLevelStart) {
  struct Case {
    const char* name;
    bool active;
    std::optional<ChallengeLevelInfo> current;
    bool anyColour;
  };
  const std::vector<Case> cases = {
      {"plain play", false, std::nullopt, false},
      {"a challenge", true, ChallengeLevelInfo{3, 40, false}, true},
      {"the time attack", true, ChallengeLevelInfo{1, 0, true}, false},
      {"a running challenge without a current one (the time attack)", true, std::nullopt, false},
      {"a challenge kept after it ended", false, ChallengeLevelInfo{3, 40, false}, false},
  };
  auto challenges = std::make_shared<testing::TestChallenges>();
  // One system serves all the cases, so a case expecting false right after "a challenge" also
  // proves that a level start clears the earlier true.
  SortAnyColorSystem system(challenges);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    challenges->active = c.active;
    challenges->challenge = c.current;
    system.OnLevelStarted();
    EXPECT_EQ(system.Active(), c.anyColour);
    challenges->active = !c.active;  // kept until the next level start
    EXPECT_EQ(system.Active(), c.anyColour);
  }
}

}  // namespace
}  // namespace Game
