/*
 * Checks where a short last row lands in a centred grid, and that the layout is rebuilt when a
 * cell goes but not while nothing changes.
 */
#include "framework/Shared/Ui/Components/CustomGridLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/testing/UiTestScene.h"

namespace Corvath::Ui {
namespace {

TEST(CustomGridLayoutGroupDirtyTest, LaysOutAgainOnlyWhenACellComesOrGoes) {
  engine::testing::UiTestScene scene;
  engine::RectTransform& gridRect = scene.Add("Grid", {0, 0, 1000, 1000});
  auto& grid = gridRect.GetGameObject().AddComponent<CustomGridLayoutGroup>();
  grid.SetCellSize({100, 100});
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(3);
  grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&scene.Add("Cell" + std::to_string(i), {0, 0, 10, 10}, &gridRect));
  scene.Engine().Frame();
  // The last row is two cells of 100 in a width of 1000, so it starts at (1000 - 200) / 2 = 400.
  EXPECT_FLOAT_EQ(cells[3]->AnchoredPosition().x, 400) << "a last row of two, centred";

  const auto settled = engine::LayoutRebuilder::RebuildCount();
  scene.Engine().Frames(2);
  EXPECT_EQ(engine::LayoutRebuilder::RebuildCount(), settled);

  // Four cells remain, so the last row holds one and starts at (1000 - 100) / 2 = 450.
  cells[4]->GetGameObject().SetActive(false);
  scene.Engine().Frame();
  EXPECT_EQ(engine::LayoutRebuilder::RebuildCount(), settled + 1);
  EXPECT_FLOAT_EQ(cells[3]->AnchoredPosition().x, 450) << "the last row is one cell now";
}

}  // namespace
}  // namespace Corvath::Ui
