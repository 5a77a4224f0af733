/*
 * Checks the score product on ordinary values, then its clamping at both ends of the 32-bit range.
 */
#include "game/ShapesGame/Rules/MordaneScoreRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Game::Shapes {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(MordaneScoreRulesTest, EveryCubeOfEveryPieceEarnsThePointsPerBlock) {
  EXPECT_EQ(MordaneScoreRules::PiecePoints(7, 3), 21);
  // 4 + 3 + 5 = 12 cubes at 10 points each.
  EXPECT_EQ(MordaneScoreRules::LevelScore(10, {4, 3, 5}), 120);
  EXPECT_EQ(MordaneScoreRules::LevelScore(10, {}), 0);
  EXPECT_EQ(MordaneScoreRules::PiecePoints(0, 5), 0);
}

TEST(MordaneScoreRulesTest, ExtremeConfigurationValuesSaturate) {
  // Twelve times kMax fits in 64 bits, so the product is exact before it is clamped.
  EXPECT_EQ(MordaneScoreRules::LevelScore(kMax, {4, 3, 5}), kMax);
  EXPECT_EQ(MordaneScoreRules::PiecePoints(kMax, 2), kMax);
  // A negative product clamps to the lower limit instead of wrapping.
  EXPECT_EQ(MordaneScoreRules::PiecePoints(std::numeric_limits<std::int32_t>::min(), 2),
            std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace Game::Shapes
