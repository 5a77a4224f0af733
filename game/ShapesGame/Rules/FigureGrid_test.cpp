/*
 * Checks the grid rules on small matrices: the order and boxes of pieces, the points derived from
 * those boxes, the refusal messages and the log text. Matrices are written column by column, so
 * each inner brace runs down the board, not across it. Each matrix is a named local wherever a
 * grid is built, because the grid only refers to it.
 */
#include "game/ShapesGame/Rules/FigureGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Game::Shapes {
namespace {

using ::testing::ElementsAre;
using Matrix = std::vector<std::vector<int>>;

TEST(FigureGridTest, TheThreeByTwoExampleHasAPieceOfThreeAPieceOfTwoAndOneEmptyCell) {
  // Read across, the top row is 0 0 0 and the bottom row 1 1 -1.
  const Matrix matrix{{0, 1}, {0, 1}, {0, -1}};
  const FigureGrid grid(matrix);
  ASSERT_EQ(FigureGrid::Problem(matrix), std::nullopt);
  const auto pieces = grid.Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].number, 0);
  EXPECT_THAT(pieces[0].cells, ElementsAre(GridCell{0, 0}, GridCell{1, 0}, GridCell{2, 0}));
  EXPECT_EQ(pieces[1].number, 1);
  EXPECT_THAT(pieces[1].cells, ElementsAre(GridCell{0, 1}, GridCell{1, 1}));
  EXPECT_EQ(grid.At(2, 1), -1);
}

TEST(FigureGridTest, PiecesComeInRowOrderFromTheTop) {
  // Rows [2, 2, 5] and [7, 5, 5], top row first.
  const Matrix matrix{{2, 7}, {2, 5}, {5, 5}};
  // The grid is a temporary, but the pieces are returned by value and outlive it.
  const auto pieces = FigureGrid(matrix).Pieces();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].number, 2);
  EXPECT_EQ(pieces[1].number, 5);
  EXPECT_EQ(pieces[2].number, 7);
  // Piece 5 is first met at (2, 0) and later at (1, 1), so its box has to grow to the left as well
  // as down.
  EXPECT_EQ(pieces[1].boundary.MinX, 1);
  EXPECT_EQ(pieces[1].boundary.MaxX, 2);
  EXPECT_EQ(pieces[1].boundary.MinZ, 0);
  EXPECT_EQ(pieces[1].boundary.MaxZ, 1);
}

TEST(FigureGridTest, CellCentresSitOnHalvesAlongAnEvenSide) {
  const Matrix matrix{{0}, {0}, {1}, {1}};
  const FigureGrid grid(matrix);
  EXPECT_FALSE(grid.IsOddColumnsNumber());
  EXPECT_TRUE(grid.IsOddRowsNumber());
  // Four columns put the origin between columns 1 and 2: x is 0 - 1.5. The single row gives z 0.
  EXPECT_EQ(grid.CellPoint(0, 0), (Point{-1.5f, 0}));
  EXPECT_EQ(grid.CellPoint(1, 0), (Point{-0.5f, 0}));
  EXPECT_EQ(grid.CellPoint(2, 0), (Point{0.5f, 0}));
  EXPECT_EQ(grid.CellPoint(3, 0), (Point{1.5f, 0}));
}

TEST(FigureGridTest, APieceStandsOnTheCentreOfItsBoxAndItsCubesRootOnItsBottomRow) {
  // 3 x 3, the piece on (0, 1) and (0, 2).
  const Matrix matrix{{-1, 4, 4}, {1, 1, 1}, {1, -1, -1}};
  const FigureGrid grid(matrix);
  const auto pieces = grid.Pieces();
  // Piece 1 already appears in the top row, at (1, 0), so piece 4 comes second although its column
  // is further left.
  const GridPiece& piece = pieces.at(1);
  ASSERT_EQ(piece.number, 4);
  const Point f = grid.PieceCentre(piece.boundary);
  const Point c = grid.CubesRootPoint(piece.boundary);
  // The box spans column 0 and rows 1 to 2: x = 0 - 1, z = 1 - 1.5. The cubes root uses row 2
  // alone, so z = 1 - 2.
  EXPECT_EQ(f, (Point{-1, -0.5f}));
  EXPECT_EQ(c, (Point{-1, -1}));
  // The bottom cube at the cubes root, the upper one a unit further up.
  EXPECT_EQ(grid.CellPoint(0, 2), c);
  EXPECT_EQ(grid.CellPoint(0, 1), (Point{c.Width, c.Height + 1}));
}

TEST(FigureGridTest, AOneByOneGridHasItsPieceAtTheOrigin) {
  const Matrix matrix{{0}};
  const FigureGrid grid(matrix);
  const auto pieces = grid.Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  // Both half extents are 0 and the box is one cell, so all three points coincide.
  EXPECT_EQ(grid.PieceCentre(pieces[0].boundary), (Point{0, 0}));
  EXPECT_EQ(grid.CubesRootPoint(pieces[0].boundary), (Point{0, 0}));
  EXPECT_EQ(grid.CellPoint(0, 0), (Point{0, 0}));
}

TEST(FigureGridTest, RecordsThatCannotBePlayedAreNamed) {
  // One side over the limit is enough: 33 columns of a single cell.
  const Matrix tooWide(33, std::vector<int>{0});
  const std::vector<std::pair<Matrix, const char*>> cases{
      {{}, "the grid is empty"},
      {{{}}, "the grid is empty"},
      {{{0, 1}, {0}}, "its columns differ in length"},
      {{{0, -2}}, "a cell holds a value below -1"},
      {tooWide, "the grid is 33 x 1, over 32 cells a side"},
  };
  for (const auto& [matrix, problem] : cases) EXPECT_EQ(FigureGrid::Problem(matrix), problem);
  // The limit itself is allowed, and a grid with no piece at all is not a problem.
  EXPECT_EQ(FigureGrid::Problem(Matrix(32, std::vector<int>(32, -1))), std::nullopt);
}

TEST(FigureGridTest, TheLogFormHasOneLinePerColumn) {
  EXPECT_EQ(FigureGrid::LogForm({{0, -1, 12}, {3, 3, -1}}),
            "<color=red>0  \u25A1  12  \n3  3  \u25A1  \n</color>");
}

}  // namespace
}  // namespace Game::Shapes
