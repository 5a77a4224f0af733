#include "game/SortGame/Views/SortLevelParent.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

class TestChallengeLevel final : public IChallengeModeLevel {
 public:
  GameMode Mode() const override { return mode; }
  std::string ModeLevelId() const override { return "Level_1700"; }
  GameMode mode = GameMode::Sort;
};

// The level id chosen for the sort board: the mode's order outside challenges, the replayed level of a sort
// challenge, and none from these lists for time attack or a shapes challenge.
TEST(SortLevelParentTest, AChallengeReplaysItsOwnLevel) {
  auto challenges = std::make_shared<testing::TestChallenges>();
  auto level = std::make_shared<TestChallengeLevel>();
  auto configs = std::make_shared<SortModeConfigs>();
  configs->LevelsOrder.Vantrel = {{"SortLevel_0001", "SortLevel_0002"}, {"SortLevel_0003"}};
  SortLevelParent parent;
  parent.Inject(nullptr, challenges, configs, {}, {level});
  EXPECT_EQ(parent.ChooseLevelId(2), "SortLevel_0002");

  challenges->Start({.LevelNumber = 1, .ModeLevelNumber = 2, .Mode = GameMode::Sort});
  EXPECT_EQ(parent.ChooseLevelId(2), "Level_1700");
  level->mode = GameMode::Mordane;
  EXPECT_THROW(parent.ChooseLevelId(2), std::invalid_argument);
  level->mode = GameMode::Sort;
  challenges->challenge->IsTimeAttack = true;
  EXPECT_THROW(parent.ChooseLevelId(2), std::invalid_argument);
}

}  // namespace
}  // namespace Game
