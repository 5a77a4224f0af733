/*
 * Checks layout groups by building small scenes, running a layout and comparing the children's
 * screen rectangles with values worked out by hand. Most steps rebuild explicitly after changing
 * properties; the fitter test runs an engine frame instead. Expected rectangles are x, y, width
 * and height from the top-left corner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

class LayoutGroupTest : public ::testing::Test {
 protected:
  // Children with the given preferred sizes (negative: no layout element).
  std::vector<RectTransform*> AddChildren(RectTransform& parent, const std::vector<Vector2>& preferred) {
    std::vector<RectTransform*> children;
    for (std::size_t i = 0; i < preferred.size(); ++i) {
      RectTransform& child = scene.Add("child" + std::to_string(i), {0, 0, 10, 10}, &parent);
      // The x value alone decides whether the child gets a layout element, for both axes.
      if (preferred[i].x >= 0) {
        auto& element = child.GetGameObject().AddComponent<LayoutElement>();
        element.SetPreferredWidth(preferred[i].x);
        element.SetPreferredHeight(preferred[i].y);
      }
      children.push_back(&child);
    }
    return children;
  }

  static void ExpectScreenRects(const std::vector<RectTransform*>& children, const std::vector<Rect>& expected) {
    // A fatal assertion leaves this helper, so the loop cannot index past a shorter list.
    ASSERT_EQ(children.size(), expected.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
      const Rect actual = children[i]->ScreenRect();
      EXPECT_NEAR(actual.x, expected[i].x, 1e-3f) << "child " << i;
      EXPECT_NEAR(actual.y, expected[i].y, 1e-3f) << "child " << i;
      EXPECT_NEAR(actual.width, expected[i].width, 1e-3f) << "child " << i;
      EXPECT_NEAR(actual.height, expected[i].height, 1e-3f) << "child " << i;
    }
  }

  testing::UiTestScene scene;
};

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
  RectTransform& column = scene.Add("column", {0, 0, 400, 600});
  auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.SetPadding({10, 20, 30, 40});
  group.SetSpacing(5);
  group.SetChildForceExpandHeight(false);
  const auto children = AddChildren(column, {{200, 100}, {100, 50}});

  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // Width is 400 - 10 - 20 = 370. The second child starts at 30 + 100 + 5 = 135, and heights stay
  // as preferred because height expansion is off.
  ExpectScreenRects(children, {{10, 30, 370, 100}, {10, 135, 370, 50}});  // widths expand to the padding

  group.SetChildForceExpandWidth(false);
  group.SetChildAlignment(TextAnchor::LowerCenter);
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // The children take 155 and the padding 70 of the 600, so the block moves down by 375 to 405.
  // Each child is centred by its own width: 10 + 170 / 2 = 95 and 10 + 270 / 2 = 145.
  ExpectScreenRects(children, {{95, 405, 200, 100}, {145, 510, 100, 50}});

  EXPECT_FLOAT_EQ(group.PreferredHeight(), 30 + 100 + 5 + 50 + 40);
  // Across the column the widest child counts, not the sum.
  EXPECT_FLOAT_EQ(group.PreferredWidth(), 200 + 30);
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesSurplusByFlexibleSizeAndSkipsLeftOutChildren) {
  RectTransform& row = scene.Add("row", {0, 0, 330, 100});
  auto& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetSpacing(15);
  auto children = AddChildren(row, {{50, 10}, {50, 10}, {50, 10}});
  RectTransform& hidden = scene.Add("hidden", {0, 0, 10, 10}, &row);
  hidden.GetGameObject().SetActive(false);
  RectTransform& free = scene.Add("free", {7, 8, 9, 10}, &row);
  free.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);

  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  // Preferred widths and spacing take 180 of 330, and the 150 left gives each of the three 50
  // more. Were the hidden or the free child counted, the shares and gaps would come out smaller or
  // shifted.
  ExpectScreenRects(children, {{0, 0, 100, 100}, {115, 0, 100, 100}, {230, 0, 100, 100}});

  children[1]->GetGameObject().GetComponent<LayoutElement>()->SetFlexibleWidth(2);
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  // Flexible sizes are now 1, 2 and 1, so one unit is 150 / 4 = 37.5 and the middle child gets 50
  // + 75 = 125.
  ExpectScreenRects(children, {{0, 0, 87.5f, 100}, {102.5f, 0, 125, 100}, {242.5f, 0, 87.5f, 100}});
  ExpectScreenRects({&free}, {{7, 8, 9, 10}});

  // Not controlling sizes: children keep theirs and only move.
  group.SetChildControlWidth(false);
  group.SetChildControlHeight(false);
  group.SetChildForceExpandWidth(false);
  group.SetChildAlignment(TextAnchor::MiddleRight);
  // The earlier rebuilds stretched the children, and an uncontrolled child is measured by its
  // current size.
  for (RectTransform* child : children) child->SetSizeDelta({10, 10});
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  // Three widths of 10 and two gaps of 15 make 60, so the row starts at 330 - 60 = 270. Height
  // expansion is still on, so each slot is 100 high and the child sits (100 - 10) / 2 = 45 down.
  ExpectScreenRects(children, {{270, 45, 10, 10}, {295, 45, 10, 10}, {320, 45, 10, 10}});
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
  RectTransform& area = scene.Add("area", {0, 0, 400, 400});
  auto& grid = area.GetGameObject().AddComponent<GridLayoutGroup>();
  grid.SetCellSize({100, 100});
  grid.SetSpacing({10, 10});
  grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(3);
  grid.SetPadding({5, 0, 5, 0});
  // Without layout elements, so the cell size alone sets the sizes.
  const auto children = AddChildren(area, std::vector<Vector2>(7, Vector2{-1, -1}));

  LayoutRebuilder::ForceRebuildLayoutImmediate(area);
  // A step is 110, cell plus spacing: the third column starts at 5 + 220 = 225, and the seventh
  // child opens the third row at the same distance down.
  EXPECT_EQ(children[2]->ScreenRect(), (Rect{225, 5, 100, 100}));
  EXPECT_EQ(children[6]->ScreenRect(), (Rect{5, 225, 100, 100}));

  grid.SetPadding({});
  grid.SetChildAlignment(TextAnchor::MiddleCenter);
  grid.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
  LayoutRebuilder::ForceRebuildLayoutImmediate(area);
  // Three columns and three rows take 320 of 400, so the centred block starts at 40. Filling from
  // the lower right puts the first child at 40 + 220 = 260 on both axes and the third row at the
  // top.
  EXPECT_EQ(children[0]->ScreenRect(), (Rect{260, 260, 100, 100}));
  EXPECT_EQ(children[4]->ScreenRect(), (Rect{150, 150, 100, 100}));
  EXPECT_EQ(children[6]->ScreenRect(), (Rect{260, 40, 100, 100}));

  grid.SetConstraint(GridLayoutGroup::Constraint::Flexible);
  grid.SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
  grid.SetChildAlignment(TextAnchor::UpperLeft);
  // Three columns need 320 and four would need 430, so the fourth child wraps to the second row.
  area.SetSizeDelta({350, 400});  // room for three columns
  LayoutRebuilder::ForceRebuildLayoutImmediate(area);
  EXPECT_EQ(children[3]->ScreenRect(), (Rect{0, 110, 100, 100}));
  EXPECT_FLOAT_EQ(grid.PreferredHeight(), 3 * 110 - 10);
}

TEST_F(LayoutGroupTest, AFitterSizesAGroupToItsContentEachFrame) {
  // The starting height of 10 is far less than the content needs, so the test passes only if the
  // list grows.
  RectTransform& list = scene.Add("list", {0, 0, 300, 10});
  auto& group = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.SetPadding({0, 0, 10, 10});
  group.SetChildForceExpandHeight(false);
  list.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  AddChildren(list, {{100, 40}, {100, 60}});
  Text& label = scene.AddWith<Text>("label", {0, 0, 10, 10}, &list);
  label.SetFontSize(50);
  label.SetText("one\ntwo");

  scene.Engine().Frame();
  // The label's part is read from the label itself, which keeps font measurements out of the
  // expected value.
  EXPECT_FLOAT_EQ(list.Size().y, 10 + 40 + 60 + label.PreferredHeight() + 10);
  // Top padding 10 plus the heights 40 and 60 above it, with no spacing.
  EXPECT_FLOAT_EQ(label.GetRectTransform().ScreenRect().y, 110);
}

}  // namespace
}  // namespace engine
