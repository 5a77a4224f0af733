// The in-level bundle button's corners: the outermost bottles of a sort level and cells of a shapes grid,
// and their place on the main canvas through the camera.
#include "game/InAppPurchases/Bundles/OpenBundleButtonPlacementDetector.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/world/Camera.h"

namespace Game::InAppPurchases {
namespace {

void ExpectCorners(const std::vector<WorldCornerPoint>& corners, const std::vector<engine::Vector3>& expected) {
  ASSERT_EQ(corners.size(), 4u);
  const Corner order[] = {Corner::UpperLeft, Corner::LowerRight, Corner::LowerLeft, Corner::UpperRight};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(corners[i].Corner, order[i]) << i;
    EXPECT_FLOAT_EQ(corners[i].Point.x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(corners[i].Point.y, expected[i].y) << i;
    EXPECT_FLOAT_EQ(corners[i].Point.z, expected[i].z) << i;
  }
}

// Bottles one wide, one deep and two high, standing on the ground at these centres (x, z).
std::vector<engine::Bounds> BottlesAt(const std::vector<std::pair<float, float>>& centres) {
  std::vector<engine::Bounds> bottles;
  for (const auto& [x, z] : centres) bottles.emplace_back(engine::Vector3{x, 1, z}, engine::Vector3{1, 2, 1});
  return bottles;
}

struct SortCornersCase {
  const char* name;
  std::vector<std::pair<float, float>> centres;
  // Upper left, lower right, lower left, upper right.
  std::vector<engine::Vector3> corners;
};

class SortLevelCornersTest : public ::testing::TestWithParam<SortCornersCase> {};

// The upper corners sit on the far row's outer bottles' far edges, raised by the top offset 0.4; the lower
// ones on the near row's outer bottles' near edges; each half a bottle out.
TEST_P(SortLevelCornersTest, TheOuterBottlesGiveTheCorners) {
  ExpectCorners(SortLevelCorners(BottlesAt(GetParam().centres), 0.4f), GetParam().corners);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SortLevelCornersTest,
    ::testing::Values(
        SortCornersCase{"TwoRowsOfThree",
                        {{2, 0}, {-2, 0}, {0, 0}, {0, 3}, {2, 3}, {-2, 3}},
                        {{-2.5f, 1.4f, 3.5f}, {2.5f, 1, -0.5f}, {-2.5f, 1, -0.5f}, {2.5f, 1.4f, 3.5f}}},
        SortCornersCase{"AShortFarRow",
                        {{-2, 0}, {0, 0}, {2, 0}, {-1, 3}, {1, 3}},
                        {{-1.5f, 1.4f, 3.5f}, {2.5f, 1, -0.5f}, {-2.5f, 1, -0.5f}, {1.5f, 1.4f, 3.5f}}},
        SortCornersCase{"OneBottle", {{0, 0}}, {{-0.5f, 1.4f, 0.5f}, {0.5f, 1, -0.5f}, {-0.5f, 1, -0.5f}, {0.5f, 1.4f, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapesLevelCornersTest, TheOuterCellsMovedOutDiagonallyGiveTheCorners) {
  const std::vector<engine::Vector3> cells{{1, 0, 0}, {0, 0, 1}, {2, 0, 0}, {0, 0, 0}, {2, 0, 1}, {1, 0, 1}};
  ExpectCorners(ShapesLevelCorners(cells, 0.5f),
                {{-0.5f, 0, 1.5f}, {2.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {2.5f, 0, 1.5f}});
}

TEST(LevelCornersTest, AnEmptyLevelHasNoCorners) {
  EXPECT_TRUE(SortLevelCorners({}, 0.4f).empty());
  EXPECT_TRUE(ShapesLevelCorners({}, 0.5f).empty());
}

// A camera at the origin looking along +z with a view 10 high and 5.625 wide over a 1080 x 1920 canvas.
TEST(LevelCornersTest, AWorldPointLandsOnTheCanvasThroughTheCamera) {
  engine::testing::TestEngine engine;
  engine::GameObject& object = engine::GameObject::Create("camera");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(5);
  camera.SetAspect(0.5625f);
  const engine::Vector2 canvas{1080, 1920};
  struct Case {
    engine::Vector3 world;
    engine::Vector2 point;
  };
  for (const Case& c : {Case{{0, 0, 10}, {0, 0}}, Case{{0, 5, 10}, {0, 960}}, Case{{-2.8125f, -2.5f, 10}, {-540, -480}}}) {
    const engine::Vector2 point = CanvasPoint(camera, canvas, c.world);
    EXPECT_NEAR(point.x, c.point.x, 1e-3);
    EXPECT_NEAR(point.y, c.point.y, 1e-3);
  }
  engine::Destroy(object);
}

}  // namespace
}  // namespace Game::InAppPurchases
