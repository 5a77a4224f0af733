/*
 * Converts a designer grid between its row, column and form layouts. OnValidate must run before
 * values is used, and again after any edit to the size or rows, since it rebuilds values from
 * scratch.
 */
#include "game/ShapesGame/Rules/FigureMatrix.h"

#include <algorithm>

namespace Game::Shapes {

void FigureMatrix::OnValidate() {
  // Negative sizes become 0 before the cast, which would otherwise turn them into huge unsigned
  // counts.
  const std::size_t columns = static_cast<std::size_t>(std::max(0, width));
  const std::size_t lines = static_cast<std::size_t>(std::max(0, height));
  values.assign(columns, std::vector<int>(lines, 0));
  for (std::size_t y = 0; y < lines && y < rows.size(); ++y) {
    const std::vector<int>& row = rows[y].row;
    for (std::size_t x = 0; x < columns && x < row.size(); ++x) values[x][y] = row[x];
  }
}

std::vector<std::vector<int>> FigureFormMatrix(const std::vector<std::vector<int>>& values) {
  const std::size_t first = values.size();
  const std::size_t second = first == 0 ? 0 : values.front().size();
  std::vector<std::vector<int>> transposed(second, std::vector<int>(first, 0));
  for (std::size_t i = 0; i < second; ++i) {
    // The first column sets the length, so no other column may be shorter.
    for (std::size_t j = 0; j < first; ++j) transposed[i][j] = values[j][i];
  }
  std::reverse(transposed.begin(), transposed.end());
  return transposed;
}

std::string FigureFormText(const std::vector<std::vector<int>>& matrix) {
  std::string text = "<color=red>";
  // Walks from the last line back, undoing the reversal in FigureFormMatrix.
  for (auto line = matrix.rbegin(); line != matrix.rend(); ++line) {
    for (const int cell : *line) text += cell == 1 ? "\u25A0  " : "\u25A1  ";
    text += "\n";
  }
  return text + "</color>";
}

}  // namespace Game::Shapes
