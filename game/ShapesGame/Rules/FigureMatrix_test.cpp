/*
 * Follows designer rows through OnValidate into values, then through FigureFormMatrix into the
 * form and its text.
 */
#include "game/ShapesGame/Rules/FigureMatrix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Game::Shapes {
namespace {

using ::testing::ElementsAre;

TEST(FigureMatrixTest, ShortDesignerRowsAreRebuiltAsZero) {
  FigureMatrix matrix;
  matrix.width = 3;
  matrix.height = 2;
  matrix.rows = {{{1, 2}}};
  EXPECT_TRUE(matrix.values.empty());
  matrix.OnValidate();
  // Columns come first here: the only row, 1 2, supplies the first entry of columns 0 and 1, and
  // the rest is filled with 0.
  EXPECT_THAT(matrix.values, ElementsAre(ElementsAre(1, 0), ElementsAre(2, 0), ElementsAre(0, 0)));
}

TEST(FigureMatrixTest, AFormCountsItsRowsFromTheBottom) {
  // 2 wide, 3 high, the bottom-left cell filled.
  FigureMatrix form;
  form.width = 2;
  form.height = 3;
  form.rows = {{{0, 0}}, {{0, 0}}, {{1, 0}}};
  form.OnValidate();
  const auto matrix = FigureFormMatrix(form.values);
  ASSERT_EQ(matrix.size(), 3u);
  // The filled cell is values[0][2], transposed to [2][0] and then reversed to [0][0].
  EXPECT_EQ(matrix[0][0], 1);
  EXPECT_EQ(matrix[0][1], 0);
  EXPECT_EQ(matrix[2][0], 0);
  EXPECT_EQ(FigureFormText(matrix), "<color=red>\u25A1  \u25A1  \n\u25A1  \u25A1  \n\u25A0  \u25A1  \n</color>");
}

}  // namespace
}  // namespace Game::Shapes
