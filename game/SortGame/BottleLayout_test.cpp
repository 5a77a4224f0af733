#include "game/SortGame/BottleLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Game {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr SortFieldArea kField{.width = 8.0f, .height = 12.0f, .minX = -4.0f, .centerZ = 1.0f};

SortLevelSetupConfig ThreeLayouts() {
  SortLevelSetupConfig config;
  config.LineSetUps = {{5, 1, 0.5f, 0.0f}, {10, 2, 0.4f, 0.05f}, {16, 3, 0.25f, 0.05f}};
  return config;
}

std::vector<BottleExtent> Bottles(int count, BottleExtent extent = {1.0f, 2.0f}) {
  return std::vector<BottleExtent>(static_cast<std::size_t>(count), extent);
}

TEST(BottleLayoutTest, ElevenBottlesStandInRowsOfFourFourAndACentredThree) {
  BottleLayout layout;
  const BottleLayoutPlan plan = layout.Plan(ThreeLayouts(), kField, Bottles(11));
  EXPECT_EQ(plan.rows, 3);
  EXPECT_EQ(plan.perRow, 4);
  ASSERT_EQ(plan.placements.size(), 11u);
  const float s = kField.width / 4.0f;
  const float step = (0.25f + 0.05f) * kField.height;
  // The first row from minX + s/2; the short last row from minX + s.
  EXPECT_FLOAT_EQ(plan.placements[0].x, kField.minX + s / 2.0f);
  EXPECT_FLOAT_EQ(plan.placements[3].x, kField.minX + s / 2.0f + 3.0f * s);
  EXPECT_FLOAT_EQ(plan.placements[8].x, kField.minX + s);
  EXPECT_FLOAT_EQ(plan.placements[10].x, kField.minX + 3.0f * s);
  EXPECT_FLOAT_EQ(plan.placements[0].z, kField.centerZ + step);
  EXPECT_FLOAT_EQ(plan.placements[4].z, kField.centerZ);
  EXPECT_FLOAT_EQ(plan.placements[8].z, kField.centerZ - step);
  EXPECT_THAT(plan.problemToLog, IsEmpty());
}

TEST(BottleLayoutTest, HeightAndWidthFits) {
  BottleLayout layout;
  // A bottle shorter than its row keeps its scale; one row of three stands at the centre.
  const BottleLayoutPlan small = layout.Plan(ThreeLayouts(), kField, Bottles(3));
  EXPECT_FLOAT_EQ(small.heightFactor, 1.0f);
  EXPECT_FLOAT_EQ(small.widthFactor, 1.0f);
  EXPECT_FLOAT_EQ(small.placements[1].z, kField.centerZ);

  // Taller than a row of 0.25 x 12 = 3: scaled to it. Four bottles 4 wide (2 after the height fit) and
  // five gaps overflow the width 8, so every bottle shrinks by one factor.
  const BottleLayoutPlan big = layout.Plan(ThreeLayouts(), kField, Bottles(11, {4.0f, 6.0f}));
  EXPECT_FLOAT_EQ(big.heightFactor, 0.5f);
  EXPECT_FLOAT_EQ(big.widthFactor, (8.0f - 0.1f * 5.0f) / 4.0f / 2.0f);
}

TEST(BottleLayoutTest, ARecordThatCannotServeLaysOneRowFittedToTheFieldAndSaysSoOnce) {
  struct Case {
    const char* name;
    SortLevelSetupConfig config;
  };
  SortLevelSetupConfig noRows = ThreeLayouts();
  noRows.LineSetUps[1].LinesCount = 0;
  SortLevelSetupConfig noHeight = ThreeLayouts();
  noHeight.LineSetUps[1].OneLineHeightInPercents = 0.0f;
  const std::vector<Case> cases = {{"an empty list", {}}, {"a row count of 0", noRows}, {"rows of no height", noHeight}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BottleLayout layout;
    const BottleLayoutPlan plan = layout.Plan(c.config, kField, Bottles(7, {1.0f, 20.0f}));
    EXPECT_EQ(plan.rows, 1);
    EXPECT_EQ(plan.perRow, 7);
    EXPECT_FLOAT_EQ(plan.heightFactor, kField.height / 20.0f);
    EXPECT_FLOAT_EQ(plan.placements[6].z, kField.centerZ);
    EXPECT_FLOAT_EQ(plan.placements[6].x, kField.minX + kField.width / 7.0f * 6.5f);
    EXPECT_THAT(plan.problemToLog, HasSubstr("\"sort_level_setup_config\""));
    EXPECT_THAT(plan.problemToLog, HasSubstr("7 bottles"));
    EXPECT_THAT(layout.Plan(c.config, kField, Bottles(7)).problemToLog, IsEmpty());
  }
}

}  // namespace
}  // namespace Game
