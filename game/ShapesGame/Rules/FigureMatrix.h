#pragma once

#include <string>
#include <vector>

namespace Game::Shapes {

// A designer grid as settings assets keep it: rows as the designer edits them, rebuilt into values[x][y].
struct FigureMatrix {
  struct Row {
    std::vector<int> row;
  };

  int width = 3;
  int height = 3;
  std::vector<Row> rows;
  // Not stored: 0 x 0 until the first rebuild.
  std::vector<std::vector<int>> values;

  // values[x][y] = rows[y].row[x] for x < width, y < height; a missing row or entry gives 0.
  void OnValidate();
};

// The form of a piece from its designer grid: matrix[r][c] = values[c][height - 1 - r], so r counts rows
// from the bottom and c columns from the left. Transposed, then the first index reversed.
std::vector<std::vector<int>> FigureFormMatrix(const std::vector<std::vector<int>>& values);

// The form as the designer drew it, top row first: "■  " for 1, "□  " otherwise, all in red.
std::string FigureFormText(const std::vector<std::vector<int>>& matrix);

}  // namespace Game::Shapes
