#include "game/ShapesGame/Rules/TrayRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace Game::Shapes {
namespace {

TEST(TrayRowsTest, RowFittingTakesPiecesWhileTheRunningWidthStaysBelowTheUsableWidth) {
  struct Case {
    std::vector<float> widths;
    RowInfo expected;
  };
  const std::vector<Case> cases = {
      {{3, 3, 3}, {2, 7}},
      {{3, 3, 2}, {2, 7}},  // 10 is not below 10
      {{}, {0, 0}},
      {{9.5f}, {1, 9.5f}},
      {{12, 3}, {1, 10}},  // too wide for any row: alone, at the usable width
  };
  for (const Case& c : cases) EXPECT_EQ(TrayRows::GetRowInfo(c.widths, 10, 1), c.expected) << c.widths.size();
  EXPECT_EQ(TrayRows::CountRows({3, 3, 3, 3, 3}, 10, 1), 3);
  EXPECT_EQ(TrayRows::CountRows({11, 3, 11}, 10, 1), 3);
  EXPECT_EQ(TrayRows::CountRows({}, 10, 1), 0);
}

// Usable width 10 on a tray 12 wide from x 0, z from 0 to 10, gap 1; pieces 3 wide and 2 deep take two a row.
const TrayArea kArea{.left = 0, .width = 12, .bottom = 0, .top = 10, .rowXOffset = 2, .betweenFiguresDistance = 1};

std::vector<TrayPlace> LayOut(int count) { return TrayRows::Layout(std::vector<PieceExtent>(count, {3, 2}), kArea); }

TEST(TrayRowsTest, RowsHoldTheFirstRowsCountAndTheLastPieceWaitsHiddenFromThreeRowsOn) {
  struct Case {
    int pieces;
    std::vector<float> zs;  // of each piece
    int hidden;             // 1-based, 0 for none
  };
  // Two or more rows are centred on the first two: 6.5 and 3.5, then 0.5, then each 3 lower.
  const std::vector<Case> cases = {
      {2, {5, 5}, 0},
      {4, {6.5f, 6.5f, 3.5f, 3.5f}, 0},
      {5, {6.5f, 6.5f, 3.5f, 3.5f, 0.5f}, 5},
      {6, {6.5f, 6.5f, 3.5f, 3.5f, 0.5f, 0.5f}, 6},
      {7, {6.5f, 6.5f, 3.5f, 3.5f, 0.5f, 0.5f, -2.5f}, 7},
  };
  for (const Case& c : cases) {
    const std::vector<TrayPlace> places = LayOut(c.pieces);
    ASSERT_EQ(places.size(), c.zs.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_FLOAT_EQ(places[i].z, c.zs[i]) << c.pieces << " pieces, piece " << i + 1;
      EXPECT_EQ(places[i].visible, static_cast<int>(i) + 1 != c.hidden) << c.pieces << " pieces, piece " << i + 1;
      // Each row is centred on the width of its pieces.
      const bool alone = i + 1 == places.size() && places.size() % 2 == 1;
      EXPECT_FLOAT_EQ(places[i].x, alone ? 6.0f : (i % 2 == 0 ? 4.0f : 8.0f)) << c.pieces << " pieces";
    }
  }
}

TEST(TrayRowsTest, APieceTooWideForAnyRowTakesARowAloneScaledToFit) {
  const std::vector<TrayPlace> places = TrayRows::Layout({{3, 2}, {3, 2}, {14, 2}, {3, 2}}, kArea);
  ASSERT_EQ(places.size(), 4U);
  EXPECT_FLOAT_EQ(places[0].z, places[1].z);
  EXPECT_FLOAT_EQ(places[2].x, 6.0f);
  EXPECT_FLOAT_EQ(places[2].fit, 10.0f / 14.0f);
  EXPECT_LT(places[2].z, places[1].z);
  EXPECT_LT(places[3].z, places[2].z);
  EXPECT_FALSE(places[3].visible);
  EXPECT_FLOAT_EQ(places[0].fit, 1.0f);
}

TEST(TrayRowsTest, TheThreeRowScaleIsChosenWhenRowsFittedOnTheirOwnNumberMoreThanTwo) {
  EXPECT_EQ(TrayRows::ChooseScale({3, 3, 3, 3}, 10, 1), TrayScale::TwoRows);
  EXPECT_EQ(TrayRows::ChooseScale({3, 3, 3, 3, 3}, 10, 1), TrayScale::ThreeRows);
  // Counted row by row: a narrow piece after a wide one shares no row with it.
  EXPECT_EQ(TrayRows::ChooseScale({8, 3, 8}, 10, 1), TrayScale::ThreeRows);
  EXPECT_EQ(TrayRows::ChooseScale({3, 8, 8}, 10, 1), TrayScale::ThreeRows);
  EXPECT_EQ(TrayRows::ChooseScale({6, 2, 8}, 10, 1), TrayScale::TwoRows);
  EXPECT_EQ(TrayRows::ChooseScale({}, 10, 1), TrayScale::TwoRows);
  EXPECT_TRUE(TrayRows::FitsARow(9.9f, 10));
  EXPECT_FALSE(TrayRows::FitsARow(10, 10));
}

TEST(TrayRowsTest, AtTheNeededHeightTheLayoutsLowestRowStandsOnTheTraysBottom) {
  // Pieces 3 wide take two a row; 2n pieces make n rows (the last piece of three or more rows is laid out
  // though hidden).
  constexpr float kDepth = 2;
  constexpr float kGap = 1;
  for (int rows = 1; rows <= 4; ++rows) {
    const float height = TrayRows::NeededHeight(rows, kDepth, kGap);
    const TrayArea area{.left = 0, .width = 12, .bottom = 0, .top = height, .rowXOffset = 2, .betweenFiguresDistance = kGap};
    const std::vector<TrayPlace> places = TrayRows::Layout(std::vector<PieceExtent>(2 * rows, {3, kDepth}), area);
    float highest = std::numeric_limits<float>::lowest();
    float lowest = std::numeric_limits<float>::max();
    for (const TrayPlace& place : places) {
      highest = std::max(highest, place.z + kDepth / 2);
      lowest = std::min(lowest, place.z - kDepth / 2);
    }
    EXPECT_LE(highest, height + 1e-5f) << rows << " rows";
    EXPECT_NEAR(lowest, 0, 1e-5f) << rows << " rows";
    if (rows <= 2) EXPECT_FLOAT_EQ(highest, height) << rows << " rows";
  }
  EXPECT_FLOAT_EQ(TrayRows::NeededHeight(2, 2, 0.5f), 4.5f);
  EXPECT_FLOAT_EQ(TrayRows::NeededHeight(3, 2, 0.5f), 9.5f);
}

}  // namespace
}  // namespace Game::Shapes
