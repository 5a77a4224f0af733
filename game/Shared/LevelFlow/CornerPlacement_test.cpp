// An in-level button's corner: the first designer placement whose button leaves the level's
// outermost point of that corner free.
#include "game/Shared/LevelFlow/CornerPlacement.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// Half the canvas is 540 by 960 and half the button 90 by 90; the expected centres below follow
// from these.
const engine::Vector2 kCanvas{1080, 1920};
const engine::Vector2 kButton{180, 180};
// Their centres are (430, 720), from -20 + 540 - 90 and -150 + 960 - 90, and (430, -720). The
// order matters, as the upper one is tried first.
const std::vector<GameViewElementPlacement> kPlacements{{Corner::UpperRight, {-20, -150}},
                                                       {Corner::LowerRight, {-20, 150}}};

// An empty position means that no placement is expected; corner is then not read.
struct PlacementCase {
  const char* name;
  std::vector<CornerPoint> corners;
  std::optional<engine::Vector2> position;
  Corner corner;
};

class CornerPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The upper-right button spans x 330..530 and y 620..820 with its outline; the lower-right one y -820..-620.
TEST_P(CornerPlacementTest, TheFirstFreeCornerTakesTheButton) {
  const PlacementCase& c = GetParam();
  const auto chosen = ChoosePlacement(kPlacements, c.corners, kCanvas, kButton, 20);
  // Stops the test on a mismatch, so that past the return below both optionals hold a value.
  ASSERT_EQ(chosen.has_value(), c.position.has_value());
  if (!chosen) return;
  EXPECT_FLOAT_EQ(chosen->Position.x, c.position->x);
  EXPECT_FLOAT_EQ(chosen->Position.y, c.position->y);
  EXPECT_EQ(chosen->Corner, c.corner);
}

// In the first case x 300 lies left of 330, so the upper button is free. In the second (450, 700)
// falls inside the upper button, while y -900 lies below the lower one's -820. The skipped corner
// has no upper-right point, so the lower placement is taken although the upper one is first. In
// the last case x 530 equals the exclusive right bound and counts as outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, CornerPlacementTest,
    ::testing::Values(
        PlacementCase{"AFreeFirstCornerIsTaken", {{Corner::UpperRight, {300, 600}}, {Corner::LowerRight, {300, -600}}},
                      engine::Vector2{430, 720}, Corner::UpperRight},
        PlacementCase{"TheFirstOverlappedGivesTheSecond",
                      {{Corner::UpperRight, {450, 700}}, {Corner::LowerRight, {450, -900}}}, engine::Vector2{430, -720},
                      Corner::LowerRight},
        PlacementCase{"EveryPlacementOverlappedGivesNone",
                      {{Corner::UpperRight, {450, 700}}, {Corner::LowerRight, {450, -700}}}, std::nullopt,
                      Corner::UpperLeft},
        PlacementCase{"ACornerWithoutAPointIsSkipped", {{Corner::LowerRight, {0, -300}}}, engine::Vector2{430, -720},
                      Corner::LowerRight},
        PlacementCase{"TheRightEdgeIsOutside", {{Corner::UpperRight, {530, 700}}}, engine::Vector2{430, 720},
                      Corner::UpperRight}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the two left corners, which kPlacements does not use: x is 20 - 540 + 90 = -430 for both,
// and y is 720 above and -720 below.
TEST(BundleButtonCentreTest, EachCornerMovesTheButtonInByHalfItsSize) {
  EXPECT_EQ(ButtonCentre({Corner::UpperLeft, {20, -150}}, kCanvas, kButton), (engine::Vector2{-430, 720}));
  EXPECT_EQ(ButtonCentre({Corner::LowerLeft, {20, 150}}, kCanvas, kButton), (engine::Vector2{-430, -720}));
}

}  // namespace
}  // namespace Game
