#include "tools/levelgen/ShapesRules.h"

#include <gtest/gtest.h>

namespace levelgen {
namespace {

GatheredFigureConfig Figure(std::vector<std::vector<int>> columns) { return {"Test", std::move(columns)}; }

TEST(ShapesRulesTest, RowFittingTakesPiecesWhileBelowTheWidth) {
  const TrayGeometry tray{10.0f, 1.0f, 8.0f, 1.0f, 1.0f};
  EXPECT_EQ(GetRowInfo({3, 3, 3}, tray).FiguresAmount, 2);
  EXPECT_FLOAT_EQ(GetRowInfo({3, 3, 3}, tray).FiguresWidth, 7.0f);
  EXPECT_EQ(GetRowInfo({3, 3, 2}, tray).FiguresAmount, 2);  // 10 is not below 10
  EXPECT_EQ(GetRowInfo({}, tray).FiguresAmount, 0);
  EXPECT_EQ(CountRows({3, 3, 3, 3, 3}, tray), 3);
  EXPECT_EQ(CountRows({11}, tray), 1);  // a row of its own
}

TEST(ShapesRulesTest, PiecesAreReadInBuildOrder) {
  // Rows [2, 2, 5] and [7, 5, 5], top row first.
  const auto pieces = PiecesOf(Figure({{2, 7}, {2, 5}, {5, 5}}));
  ASSERT_EQ(pieces.size(), 3U);
  EXPECT_EQ(pieces[0].number, 2);
  EXPECT_EQ(pieces[1].number, 5);
  EXPECT_EQ(pieces[2].number, 7);
}

TEST(ShapesRulesTest, FlagsFiguresThatMakeBadLevels) {
  struct Case {
    const char* name;
    GatheredFigureConfig figure;
    bool fine;
  };
  const std::vector<Case> cases = {
      {"two pieces of three", Figure({{0, 1}, {0, 1}, {0, 1}}), true},
      {"a piece of one cube", Figure({{0, 1}, {0, 1}, {0, 2}}), false},
      {"a piece in two parts", Figure({{0, 1}, {1, 1}, {0, 1}}), false},
      {"a shape in two parts", Figure({{0, 0}, {-1, -1}, {1, 1}}), false},
      {"a piece number without a skin colour", Figure({{0, 10}, {0, 10}}), false},
      {"wider than the board", Figure(std::vector<std::vector<int>>(9, {0, 1})), false},
      {"a piece wider than a tray row", Figure({{0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {1}, {1}}),
       false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FigureProblems(c.figure).empty(), c.fine) << c.name;
  }
}

}  // namespace
}  // namespace levelgen
