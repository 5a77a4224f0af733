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
// challenge, and none for a shapes challenge.
TEST(SortLevelParentTest, AChallengeReplaysItsOwnLevel) {
  auto challenges = std::make_shared<testing::TestChallenges>();
  auto level = std::make_shared<TestChallengeLevel>();
  auto configs = std::make_shared<SortModeConfigs>();
  configs->LevelsOrder.Vantrel = {{"SortLevel_0001", "SortLevel_0002"}, {"SortLevel_0003"}};
  SortLevelParent parent;
  parent.Inject(nullptr, challenges, configs, {}, {level}, {});
  EXPECT_EQ(parent.ChooseLevelId(2), "SortLevel_0002");

  challenges->Start({.LevelNumber = 1, .ModeLevelNumber = 2, .Mode = GameMode::Sort});
  EXPECT_EQ(parent.ChooseLevelId(2), "Level_1700");
  level->mode = GameMode::Mordane;
  EXPECT_THROW(parent.ChooseLevelId(2), std::invalid_argument);
}

ChallengeConfig TimeAttackRecord(std::string id, std::string board) {
  ChallengeConfig config;
  config.ChallengeLevelId = std::move(id);
  config.ModeLevelId = std::move(board);
  return config;
}

// A time-attack level plays the board of its content record; past the main list the order wraps, and a
// record missing from the content, or no time attack at all, builds nothing.
TEST(SortLevelParentTest, ATimeAttackLevelPlaysTheBoardOfItsRecord) {
  auto challenges = std::make_shared<testing::TestChallenges>();
  auto timeAttack = std::make_shared<TimeAttackConfigs>();
  timeAttack->TimeAttackLevels.TimeAttack = {{"ta_t1"}, {"ta_m1", "ta_m2"}};
  timeAttack->TimeAttackLevelsContentConfig.levels = {TimeAttackRecord("TA_T1", "SortLevel_0010"),
                                                      TimeAttackRecord("ta_m1", "SortLevel_0020"),
                                                      TimeAttackRecord("ta_m2", "SortLevel_0030")};
  SortLevelParent parent;
  parent.Inject(nullptr, challenges, std::make_shared<SortModeConfigs>(), {}, {}, {timeAttack});
  challenges->Start({.LevelNumber = 1, .ModeLevelNumber = 1, .IsTimeAttack = true, .Mode = GameMode::Sort});

  const struct {
    int level;
    const char* board;
  } cases[] = {{1, "SortLevel_0010"}, {2, "SortLevel_0020"}, {3, "SortLevel_0030"}, {4, "SortLevel_0020"},
               {7, "SortLevel_0030"}};
  for (const auto& c : cases) EXPECT_EQ(parent.ChooseLevelId(c.level), c.board) << c.level;

  timeAttack->TimeAttackLevelsContentConfig.levels.pop_back();
  EXPECT_THROW(parent.ChooseLevelId(3), std::invalid_argument);
  SortLevelParent without;
  without.Inject(nullptr, challenges, std::make_shared<SortModeConfigs>(), {}, {}, {});
  EXPECT_THROW(without.ChooseLevelId(1), std::invalid_argument);
}

}  // namespace
}  // namespace Game
