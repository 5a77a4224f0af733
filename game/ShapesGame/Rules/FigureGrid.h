#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Game::Shapes {

// One cell of a level grid: x the column from the left, y the row from the top.
struct GridCell {
  int x = 0;
  int y = 0;
  bool operator==(const GridCell&) const = default;
};

// The box of a piece's cells in cell indices: x over columns, z over rows (MinZ is the top row).
struct Boundary {
  int MinX = 0;
  int MaxX = 0;
  int MinZ = 0;
  int MaxZ = 0;
};

// A point of the board plane: Width along x, Height along z.
struct Point {
  float Width = 0;
  float Height = 0;
  bool operator==(const Point&) const = default;
};

// One piece of a grid with its cells in their solved places, in the order the cells are met.
struct GridPiece {
  int number = 0;
  std::vector<GridCell> cells;
  Boundary boundary;

  int Width() const { return boundary.MaxX - boundary.MinX + 1; }
  int Height() const { return boundary.MaxZ - boundary.MinZ + 1; }
};

// A level grid of columns (matrix[x][y]): -1 an empty cell, n >= 0 a cell of piece n. Cell centres lie one
// unit apart on a board centred on its origin, column 0 at the smallest x and row 0 at the greatest z.
class FigureGrid {
 public:
  // The largest side a level record may have.
  static constexpr int kMaxSide = 32;

  // Why a grid cannot be played: empty, columns of different lengths, a value below -1 or a side over
  // kMaxSide; none when it can. Records come from remote configuration, so nothing else may be assumed.
  static std::optional<std::string> Problem(const std::vector<std::vector<int>>& matrix);

  // Requires a grid without a Problem.
  explicit FigureGrid(const std::vector<std::vector<int>>& matrix);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int At(int x, int y) const { return matrix_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
  bool IsOddColumnsNumber() const { return width_ % 2 != 0; }
  bool IsOddRowsNumber() const { return height_ % 2 != 0; }

  // (x - (W-1)/2, (H-1)/2 - y).
  Point CellPoint(int x, int y) const;
  // The pieces in build order: rows from the top, each from the left, a piece when its number is first met.
  std::vector<GridPiece> Pieces() const;
  // F: the centre of the piece's cell box, where the piece's pivot stands.
  Point PieceCentre(const Boundary& box) const;
  // C: the box's middle in x on the piece's bottom row, where its cubes root stands.
  Point CubesRootPoint(const Boundary& box) const;

  // The grid as the log shows it: one line per column, cells in row order, "n  " or "□  ", each line
  // ended by "\n", all in red.
  static std::string LogForm(const std::vector<std::vector<int>>& matrix);

 private:
  const std::vector<std::vector<int>>& matrix_;
  int width_;
  int height_;
};

}  // namespace Game::Shapes
