#include "game/ShapesGame/Rules/DragBands.h"

#include <gtest/gtest.h>

namespace Game::Shapes {
namespace {

// A piece 2 deep under a top edge at z 10: its top is at target z + 2.
TEST(DragBandsTest, APieceFollowsTheFingerThenSitsABandLowerThenKeepsItsTopOnTheEdge) {
  struct Case {
    float targetZ;
    float correction;
  };
  const std::vector<Case> cases = {
      {5, 0}, {6.7f, 0},           // top more than 1.2 below the edge
      {6.9f, 1.2f}, {9.1f, 1.2f},  // inside the band
      {9.2f, 1.2f}, {12, 4},       // past it: the top held on the edge
  };
  for (const Case& c : cases) EXPECT_NEAR(DragBands::Correction(c.targetZ, 2, 10), c.correction, 1e-5f) << c.targetZ;
  // A shallow piece counts as 1.2 deep.
  EXPECT_FLOAT_EQ(DragBands::Correction(7.5f, 0.5f, 10), 0);
  EXPECT_FLOAT_EQ(DragBands::Correction(7.7f, 0.5f, 10), 1.2f);
}

TEST(DragBandsTest, TheAimedTargetLandsThePieceWhereAsked) {
  for (const float pieceZ : {-3.0f, 4.0f, 6.5f, 7.0f}) {
    const float target = DragBands::TargetZFor(pieceZ, 0.5f, 2, 10);
    EXPECT_NEAR(target - (0.5f + DragBands::Correction(target, 2, 10)), pieceZ, 1e-5f) << pieceZ;
  }
}

}  // namespace
}  // namespace Game::Shapes
