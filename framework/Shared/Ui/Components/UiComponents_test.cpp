/*
 * Checks five small UI components, each by itself on a test scene. Tests of timed behavior step
 * the scene's clock and look at the state in between, while the anchor arithmetic of the safe area
 * is also tested as a plain function. The layout test works from fixed sizes, so its expected
 * positions can be followed by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/testing/UiTestScene.h"
#include "framework/Shared/Ui/Components/AnimatedValue.h"
#include "framework/Shared/Ui/Components/CustomGridLayoutGroup.h"
#include "framework/Shared/Ui/Components/NotificationIcon.h"
#include "framework/Shared/Ui/Components/OneClickButton.h"
#include "framework/Shared/Ui/Components/SafeAreaScaler.h"

namespace Corvath::Ui {
namespace {

using engine::Rect;
using engine::Vector2;

TEST(AnimatedValueTest, CountsToExactlyItsTargetAndANewChangeCompletesTheRunningCount) {
  engine::testing::UiTestScene scene;
  engine::GameObject& object = scene.Add("Coins", {0, 0, 200, 80}).GetGameObject();
  auto& text = object.AddComponent<engine::Text>();
  auto& counter = object.AddComponent<AnimatedValue>();
  int completions = 0;
  counter.AnimationComplete().AddListener([&] { ++completions; });

  counter.Add(997);
  // Stops partway, where the shown number must lie strictly between the start and the target.
  scene.Engine().Seconds(0.5);
  EXPECT_GT(counter.Shown(), 0);
  EXPECT_LT(counter.Shown(), 997);

  counter.Add(3);  // completes the first count, which then shows the new target
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(text.GetText(), "1000");
  // Enough for the second count to run out, which brings its own completion.
  scene.Engine().Seconds(1.1);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(counter.Shown(), 1000);
  EXPECT_EQ(text.GetText(), "1000");

  counter.SetValue(1000);  // no change still counts, and completes
  scene.Engine().Seconds(1.1);
  EXPECT_EQ(completions, 3);
}

TEST(NotificationIconTest, ShowsTheTotalOfItsKeysAndHidesAtZero) {
  engine::testing::UiTestScene scene;
  engine::RectTransform& badgeRect = scene.Add("Badge", {0, 0, 60, 60});
  auto& label = scene.AddWith<engine::Text>("Label", {0, 0, 60, 60}, &badgeRect);
  auto& badge = badgeRect.GetGameObject().AddComponent<NotificationIcon>();

  badge.Set("a", 2);
  badge.Set("b", 3);
  EXPECT_EQ(label.GetText(), "5");
  // Setting a key replaces its number rather than adding to it: 2 + 3 gave 5, and 0 + 3 leaves 3.
  badge.Set("a", 0);
  EXPECT_EQ(label.GetText(), "3");
  EXPECT_TRUE(badge.Shown());
  badge.Set("b", 0);
  EXPECT_FALSE(badge.Shown());
  // Shown turns false at once, but the badge needs this time to shrink to nothing.
  scene.Engine().Seconds(0.3);
  EXPECT_FLOAT_EQ(badgeRect.LocalScale().x, 0);
  // Only a total of zero hides the badge, so a negative one brings it back.
  badge.SetValue(-1);
  EXPECT_TRUE(badge.Shown());
  EXPECT_EQ(label.GetText(), "-1");
}

TEST(SafeAreaScalerTest, ABottomInsetAbove40PixelsCountsAs40) {
  // The inset of 60 is 20 over the limit: y becomes 40 and the height 1820, so the top stays at
  // 1860.
  const Rect anchors = SafeAreaScaler::AnchorsFor({0, 60, 1000, 1800}, {1000, 2000});
  EXPECT_FLOAT_EQ(anchors.YMin(), 40.f / 2000);
  EXPECT_FLOAT_EQ(anchors.YMax(), 1860.f / 2000);  // 20 pixels more height
  // An inset of 30 is under the limit and passes unchanged. The side margins of 10 are kept too:
  // 10 + 980 gives a right edge of 990 out of 1000.
  const Rect notch = SafeAreaScaler::AnchorsFor({10, 30, 980, 1900}, {1000, 2000});
  EXPECT_FLOAT_EQ(notch.XMin(), 0.01f);
  EXPECT_FLOAT_EQ(notch.YMin(), 30.f / 2000);
  EXPECT_FLOAT_EQ(notch.XMax(), 0.99f);
  EXPECT_FLOAT_EQ(notch.YMax(), 1930.f / 2000);
}

TEST(SafeAreaScalerTest, FitsItsPanelToTheScreensSafeAreaWhenItWakes) {
  engine::testing::UiTestScene scene(1080, 1920);
  // Must come before the component is added, because Awake reads the safe area once. The inset of
  // 100 is cut to 40 and the height grows from 1700 to 1760, for a top edge of 1800.
  engine::Screen::SetSafeArea({0, 100, 1080, 1700});
  engine::RectTransform& panel = scene.Add("Panel", {0, 0, 1080, 1920});
  panel.GetGameObject().AddComponent<SafeAreaScaler>();
  EXPECT_FLOAT_EQ(panel.AnchorMin().y, 40.f / 1920);
  EXPECT_FLOAT_EQ(panel.AnchorMax().y, 1800.f / 1920);
}

TEST(CustomGridLayoutGroupTest, SevenChildrenInThreeColumnsCentreTheirLastRow) {
  engine::testing::UiTestScene scene;
  engine::RectTransform& gridRect = scene.Add("Grid", {0, 0, 1000, 1000});
  auto& grid = gridRect.GetGameObject().AddComponent<CustomGridLayoutGroup>();
  grid.SetCellSize({100, 100});
  grid.SetSpacing({10, 10});
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(3);
  grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&scene.Add("Cell" + std::to_string(i), {0, 0, 10, 10}, &gridRect));
  // The layout runs in this frame; until then the cells keep the places they were created with.
  scene.Engine().Frame();

  // Left edges: rows of 3 from (1000 - 320) / 2, and the last cell alone at (1000 - 100) / 2.
  EXPECT_FLOAT_EQ(cells[0]->AnchoredPosition().x, 340);
  // Cell 5 ends the second row, two steps of 110 (cell and spacing) right of the first column.
  EXPECT_FLOAT_EQ(cells[5]->AnchoredPosition().x, 340 + 2 * 110);
  EXPECT_FLOAT_EQ(cells[6]->AnchoredPosition().x, 450);
  // Cell 3 opens the second row and cell 6 is the third, so they are one step of 110 apart.
  EXPECT_FLOAT_EQ(cells[6]->AnchoredPosition().y, cells[3]->AnchoredPosition().y - 110);
}

TEST(OneClickButtonTest, AnswersOnceUntilReset) {
  engine::testing::UiTestScene scene;
  auto& button = scene.AddWith<OneClickButton>("Button", {0, 0, 100, 100});
  int clicks = 0;
  button.OnClick().AddListener([&] { ++clicks; });
  engine::PointerEventData data;
  button.OnPointerClick(data);
  // The second click is swallowed, and stays so until ResetButton.
  button.OnPointerClick(data);
  EXPECT_EQ(clicks, 1);
  button.ResetButton();
  button.OnPointerClick(data);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Corvath::Ui
