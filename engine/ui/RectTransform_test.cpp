/*
 * Checks that anchored values, local positions and screen rectangles agree, with expected numbers
 * worked out by hand. The tests cover placement on a scaled screen, children following a resized
 * parent or screen, and moves between parents. No frame is run between a change and its check, so
 * the values must be right at once.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(RectTransformTest, AnchorsAndPivotPlaceTheRectangleOnAScaledScreen) {
  testing::UiTestScene scene(540, 960);  // half the reference resolution: scale 0.5
  ASSERT_FLOAT_EQ(scene.GetCanvas().ScaleFactor(), 0.5f);
  // The root keeps the reference size of 1080 by 1920; the scale is applied only on the way to the
  // screen.
  ExpectRect(scene.Root().GetRect(), {-540, -960, 1080, 1920});

  RectTransform& corner = *RectTransform::Of(RectTransform::CreateObject("corner", &scene.Root()));
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  corner.SetSizeDelta({200, 100});
  corner.SetAnchoredPosition({-10, -20});
  // The right edge is 540 - 10 * 0.5 = 535 and the width 200 * 0.5 = 100, so x is 435; the top is
  // 20 * 0.5 = 10.
  ExpectRect(corner.ScreenRect(), {435, 10, 100, 50});

  const auto corners = corner.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right; y up
  EXPECT_TRUE(ApproximatelyEqual(corners[0], {435, 900, 0}));
  EXPECT_TRUE(ApproximatelyEqual(corners[2], {535, 950, 0}));

  RectTransform& stretched = *RectTransform::Of(RectTransform::CreateObject("stretched", &scene.Root()));
  stretched.SetAnchors({0, 0}, {1, 1});
  stretched.SetOffsetMin({10, 20});
  stretched.SetOffsetMax({-30, -40});
  EXPECT_FLOAT_EQ(stretched.Size().x, 1040);
  // The offsets take 20 from the bottom and 40 from the top: 1920 - 60 = 1860.
  EXPECT_FLOAT_EQ(stretched.Size().y, 1860);
  ExpectRect(stretched.ScreenRect(), {5, 20, 520, 930});
}

TEST(RectTransformTest, ChildrenFollowWhenTheScreenOrTheParentChanges) {
  testing::UiTestScene scene(1080, 1920);
  RectTransform& panel = scene.Add("panel", {100, 200, 400, 300});
  RectTransform& fill = *RectTransform::Of(RectTransform::CreateObject("fill", &panel));
  fill.SetAnchors({0.5f, 0}, {1, 1});
  fill.SetSizeDelta({0, 0});
  ExpectRect(fill.ScreenRect(), {300, 200, 200, 300});

  panel.SetSizeDelta({600, 300});
  // The panel keeps its left edge at 100, so its right half now starts at 100 + 300.
  ExpectRect(fill.ScreenRect(), {400, 200, 300, 300});

  Screen::SetSize(540, 960);
  ExpectRect(fill.ScreenRect(), {200, 100, 150, 150});

  // Matching the height on a square screen: 1080 / 1920 of the reference.
  scene.GetCanvas().GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
  Screen::SetSize(1080, 1080);
  EXPECT_NEAR(scene.GetCanvas().ScaleFactor(), 0.5625f, 1e-5f);
  scene.GetCanvas().GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
  // Halfway between the width's scale 1 and the height's 0.5625 is their geometric mean, 0.75, not
  // the average 0.78125.
  EXPECT_NEAR(scene.GetCanvas().ScaleFactor(), 0.75f, 1e-5f);
}

TEST(RectTransformTest, LocalPositionAndReparentingKeepAnchoredValuesConsistent) {
  testing::UiTestScene scene;
  RectTransform& a = scene.Add("a", {0, 0, 500, 500});
  RectTransform& b = scene.Add("b", {500, 500, 300, 300});
  RectTransform& item = scene.Add("item", {10, 10, 50, 50}, &a);

  item.SetLocalPosition({-200, 200, 0});  // item's anchor point is a's top-left corner, a's local origin
  EXPECT_TRUE(ApproximatelyEqual(Vector3(item.AnchoredPosition()), {-200, 200, 0}));

  item.SetAnchoredPosition({10, -10});
  item.SetParent(&b, false);  // keeps its anchored layout in the new parent
  ExpectRect(item.ScreenRect(), {510, 510, 50, 50});

  item.SetParent(&a, true);  // keeps its place on the screen
  ExpectRect(item.ScreenRect(), {510, 510, 50, 50});
  // Measured from a's top-left corner at the screen's origin; y is negative because local space
  // points up.
  EXPECT_TRUE(ApproximatelyEqual(Vector3(item.AnchoredPosition()), {510, -510, 0}));
}

}  // namespace
}  // namespace engine
