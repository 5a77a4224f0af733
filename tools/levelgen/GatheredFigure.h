#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace levelgen {

// One shapes level: FigureMatrix[x][y], x the column from the left, y the row from the top; -1 is an
// empty cell, n >= 0 puts the cell into piece n.
struct GatheredFigureConfig {
  std::string GatheredFigureId;
  std::vector<std::vector<int>> FigureMatrix;

  int Width() const { return static_cast<int>(FigureMatrix.size()); }
  int Height() const { return FigureMatrix.empty() ? 0 : static_cast<int>(FigureMatrix.front().size()); }
};

struct Cell {
  int x = 0;
  int y = 0;
  bool operator==(const Cell&) const = default;
};

// One piece of a figure with its cells in their solved places.
struct FigurePiece {
  int number = 0;
  std::vector<Cell> cells;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;

  int Width() const { return maxX - minX + 1; }
  int Height() const { return maxY - minY + 1; }
};

// The pieces in the order the level builder makes them: rows from the top, each from the left, a piece
// when its number is first met.
std::vector<FigurePiece> PiecesOf(const GatheredFigureConfig& figure);

// JSON: {"GatheredFigureId": ..., "FigureMatrix": [[column 0 from the top], [column 1], ...]}.
nlohmann::ordered_json ToJson(const GatheredFigureConfig& figure);
GatheredFigureConfig GatheredFigureFromJson(const nlohmann::json& json);

}  // namespace levelgen
