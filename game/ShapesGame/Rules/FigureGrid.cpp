/*
 * Reads a level matrix stored by columns and derives its pieces and their points on the board
 * plane. Problem belongs before construction, since the constructor takes the height from the
 * first column and At indexes without a bounds check. The grid holds a reference, so the caller's
 * matrix must outlive it. Pieces gathers cells and boxes, and those boxes then feed PieceCentre
 * and CubesRootPoint, which use the same origin as CellPoint.
 */
#include "game/ShapesGame/Rules/FigureGrid.h"

#include <algorithm>

namespace Game::Shapes {

std::optional<std::string> FigureGrid::Problem(const std::vector<std::vector<int>>& matrix) {
  // The outer test must come first, as front() on an empty matrix is undefined.
  if (matrix.empty() || matrix.front().empty()) return "the grid is empty";
  const std::size_t height = matrix.front().size();
  if (matrix.size() > kMaxSide || height > kMaxSide) {
    return "the grid is " + std::to_string(matrix.size()) + " x " + std::to_string(height) + ", over " +
           std::to_string(kMaxSide) + " cells a side";
  }
  for (const auto& column : matrix) {
    if (column.size() != height) return "its columns differ in length";
    if (std::any_of(column.begin(), column.end(), [](int value) { return value < -1; })) {
      return "a cell holds a value below -1";
    }
  }
  return std::nullopt;
}

FigureGrid::FigureGrid(const std::vector<std::vector<int>>& matrix)
    : matrix_(matrix),
      width_(static_cast<int>(matrix.size())),
      height_(matrix.empty() ? 0 : static_cast<int>(matrix.front().size())) {}

Point FigureGrid::CellPoint(int x, int y) const {
  return {static_cast<float>(x) - static_cast<float>(width_ - 1) / 2.0f,
          static_cast<float>(height_ - 1) / 2.0f - static_cast<float>(y)};
}

std::vector<GridPiece> FigureGrid::Pieces() const {
  std::vector<GridPiece> pieces;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const int number = At(x, y);
      if (number < 0) continue;
      // Matches by number alone, so cells that don't touch still join one piece and numbers may
      // have gaps.
      auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const GridPiece& p) { return p.number == number; });
      if (piece == pieces.end()) {
        // The box starts as this one cell, so the min and max below need no sentinel values.
        pieces.push_back(GridPiece{number, {}, Boundary{x, x, y, y}});
        piece = pieces.end() - 1;
      }
      piece->cells.push_back({x, y});
      Boundary& box = piece->boundary;
      box.MinX = std::min(box.MinX, x);
      box.MaxX = std::max(box.MaxX, x);
      box.MinZ = std::min(box.MinZ, y);
      box.MaxZ = std::max(box.MaxZ, y);
    }
  }
  return pieces;
}

Point FigureGrid::PieceCentre(const Boundary& box) const {
  return {static_cast<float>(box.MinX + box.MaxX) / 2.0f - static_cast<float>(width_ - 1) / 2.0f,
          static_cast<float>(height_ - 1) / 2.0f - static_cast<float>(box.MinZ + box.MaxZ) / 2.0f};
}

Point FigureGrid::CubesRootPoint(const Boundary& box) const {
  // MaxZ is the lowest row on the board, since z falls as the row index grows: with height 3 and
  // MaxZ 2, z is 1 - 2 = -1.
  return {PieceCentre(box).Width, static_cast<float>(height_ - 1) / 2.0f - static_cast<float>(box.MaxZ)};
}

std::string FigureGrid::LogForm(const std::vector<std::vector<int>>& matrix) {
  std::string text = "<color=red>";
  for (const auto& column : matrix) {
    for (const int value : column) text += value >= 0 ? std::to_string(value) + "  " : "\u25A1  ";
    text += "\n";
  }
  return text + "</color>";
}

}  // namespace Game::Shapes
