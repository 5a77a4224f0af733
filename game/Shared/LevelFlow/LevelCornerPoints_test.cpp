// The level's content corners that keep the in-level buttons clear of it: the outermost bottles of a sort
// level and the outermost cells of a shapes board, and their place on the main canvas.
#include "game/Shared/LevelFlow/LevelCornerPoints.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"

namespace Game {
namespace {

void ExpectCorners(const std::vector<WorldCornerPoint>& actual, const std::vector<engine::Vector3>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  const Corner order[] = {Corner::UpperLeft, Corner::LowerRight, Corner::LowerLeft, Corner::UpperRight};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].Corner, order[i]);
    EXPECT_FLOAT_EQ(actual[i].Point.x, expected[i].x);
    EXPECT_FLOAT_EQ(actual[i].Point.y, expected[i].y);
    EXPECT_FLOAT_EQ(actual[i].Point.z, expected[i].z);
  }
}

SortBottleExtent BottleAt(float x, float z) {
  // A bottle 1 wide and 3 deep, standing 0.5 high.
  return {.Position = {x, 0, z}, .NearCentre = {x, 0.5f, z - 1.5f}, .FarCentre = {x, 0.5f, z + 1.5f}, .Width = 1};
}

// Two rows of two: the back row at z 4, the front row at z 0. The upper corners are far faces raised by the
// offset, the lower ones near faces; every corner lies half a bottle outward.
TEST(LevelCornerPointsTest, SortCornersAreTheOutermostBottlesFacesWidenedAndRaised) {
  const std::vector<SortBottleExtent> bottles{BottleAt(2, 0), BottleAt(-2, 4), BottleAt(-2, 0), BottleAt(2, 4)};
  ExpectCorners(SortLevelCorners(bottles, 0.25f), {{-2.5f, 0.75f, 5.5f},    // back row's left bottle, far face
                                                   {2.5f, 0.5f, -1.5f},     // front row's right bottle, near face
                                                   {-2.5f, 0.5f, -1.5f},    // front row's left bottle, near face
                                                   {2.5f, 0.75f, 5.5f}});  // back row's right bottle, far face
}

TEST(LevelCornerPointsTest, ShapesCornersAreTheOutermostCellsMovedOutward) {
  const std::vector<engine::Vector3> cells{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}};
  // The lower right is the front row's rightmost cell, the upper right the back row's.
  ExpectCorners(ShapesLevelCorners(cells, 0.5f), {{-0.5f, 0, 1.5f}, {1.5f, 0, -0.5f}, {-0.5f, 0, -0.5f},
                                                  {2.5f, 0, 1.5f}});
}

TEST(LevelCornerPointsTest, NoContentGivesNoCorners) {
  EXPECT_TRUE(SortLevelCorners({}, 1).empty());
  EXPECT_TRUE(ShapesLevelCorners({}, 1).empty());
}

// A camera above the x-z play field looking down, z up the screen, as the puzzle scenes place it.
TEST(LevelCornerPointsTest, AWorldPointLandsOnTheCanvasAroundItsCentre) {
  engine::testing::TestEngine engine;
  engine::Screen::SetSize(1080, 1920);
  engine::GameObject& object = engine::GameObject::Create("Camera");
  object.GetTransform().SetPosition({0, 10, 0});
  object.GetTransform().SetLocalEulerAngles({90, 0, 0});
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(8);
  const engine::Vector2 canvas{1080, 1920};
  const float halfWidth = 8 * 1080.0f / 1920.0f;
  struct Case {
    engine::Vector3 world;
    engine::Vector2 onCanvas;
  };
  for (const Case& c : {Case{{0, 0, 0}, {0, 0}}, Case{{halfWidth, 0, 8}, {540, 960}},
                        Case{{-halfWidth / 2, 3, -4}, {-270, -480}}}) {
    const engine::Vector2 point = CanvasPointOf(camera, canvas, c.world);
    EXPECT_NEAR(point.x, c.onCanvas.x, 1e-2f);
    EXPECT_NEAR(point.y, c.onCanvas.y, 1e-2f);
  }
  engine::Screen::Reset();
}

TEST(LevelCornerPointsTest, WithoutACanvasOrModeSourcesThereAreNoPoints) {
  const LevelCornerPoints points(nullptr, nullptr, nullptr);
  EXPECT_TRUE(points.Sort(1).empty());
  EXPECT_TRUE(points.Shapes(1).empty());
  EXPECT_FLOAT_EQ(points.CanvasSize().x, 0);
}

}  // namespace
}  // namespace Game
