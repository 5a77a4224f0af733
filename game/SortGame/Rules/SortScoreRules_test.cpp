#include "game/SortGame/Rules/SortScoreRules.h"

#include <limits>

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(SortScoreRules, ScoreCountsTheBottlesButTheAddedEmptyOnes) {
  SortScorePoints points{10, 1};
  struct Case {
    std::int32_t level;
    std::int32_t empty;
    std::int32_t bottles;
    std::int32_t score;
  };
  const Case cases[] = {
      {7, 2, 6, 56},  // 14 x 4
      {7, 2, 7, 70},  // one extra bottle added during play
      {2, 2, 6, 70},  // levels 1 and 2 count one empty bottle
      {1, 0, 6, 70},
      {3, 0, 6, 84},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SortScoreRules::Score(points, c.level, c.empty, c.bottles), c.score) << c.level << " " << c.bottles;
  }
  points.perBlock = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(SortScoreRules::Score(points, 7, 2, 16), std::numeric_limits<std::int32_t>::max());
}

// The label a sorted bottle shows is one bottle's share of that score.
TEST(SortScoreRules, ABottleIsWorthItsPointsAndFourCubes) {
  EXPECT_EQ(SortScoreRules::BottlePoints({10, 1}), 14);
  EXPECT_EQ(SortScoreRules::BottlePoints({0, 0}), 0);
  EXPECT_EQ(SortScoreRules::BottlePoints({1, std::numeric_limits<std::int32_t>::max()}),
            std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace Game
