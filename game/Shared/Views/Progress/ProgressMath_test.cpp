/*
 * Checks the bar arithmetic alone, with no engine running: the drawn share at and beyond both
 * ends, and a stage of levels with its icon range, reached test and progress.
 */
#include "game/Shared/Views/Progress/ProgressMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game {
namespace {

TEST(ProgressViewValueTest, AnEmptyBarShowsItsInitialPartAndAFullOneNeverMore) {
  struct Case {
    float progress, initial, maximum, view;
  };
  // The fifth case has a maximum other than 1: 0.1 / 0.8 gives an initial 0.125, 0.4 / 0.8 gives
  // 0.5, so 0.5625 is drawn.
  for (const Case& c : {Case{0, 0.07f, 1, 0.07f}, Case{0.5f, 0.07f, 1, 0.535f}, Case{1.2f, 0.07f, 1, 1},
                        Case{-0.5f, 0.07f, 1, 0.07f}, Case{0.4f, 0.1f, 0.8f, 0.125f + 0.875f * 0.5f},
                        Case{0.5f, 0.07f, 0, 0}}) {
    EXPECT_NEAR(ProgressViewValue(c.progress, c.initial, c.maximum), c.view, 1e-5f)
        << c.progress << " " << c.initial << " " << c.maximum;
  }
}

TEST(StagedProgressStageTest, TheIconsAndTheBarOfAStage) {
  const StagedProgressStage stage{.lastReachedGoal = 10, .goal = 20, .previousLevel = 14, .currentLevel = 15};
  EXPECT_EQ(stage.FirstIconLevel(), 10);
  EXPECT_EQ(stage.LastIconLevel(), 19);
  EXPECT_TRUE(stage.IsReached(14));
  EXPECT_FALSE(stage.IsReached(15));
  EXPECT_FLOAT_EQ(stage.PreviousProgress(), 0.4f);
  EXPECT_FLOAT_EQ(stage.CurrentProgress(), 0.5f);
}

TEST(StagedProgressStageTest, AStageOfNoLengthShowsAFullBar) {
  const StagedProgressStage stage{.lastReachedGoal = 10, .goal = 10, .previousLevel = 10, .currentLevel = 11};
  EXPECT_FLOAT_EQ(stage.PreviousProgress(), 1);
  EXPECT_FLOAT_EQ(stage.CurrentProgress(), 1);
  EXPECT_FALSE(std::isnan(ProgressViewValue(stage.CurrentProgress(), 0.07f, 1)));
  // First is 10 and last is 9, so a loop from first to last runs zero times.
  EXPECT_LT(stage.LastIconLevel(), stage.FirstIconLevel());  // no icons
}

}  // namespace
}  // namespace Game
