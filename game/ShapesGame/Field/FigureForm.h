#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "game/ShapesGame/Rules/FigureMatrix.h"

namespace Game::Shapes {

// A piece's shape as a grid, drawn by the designer with 1 for a filled cell.
class FigureForm final : public engine::Component {
 public:
  void SetForm(int width, int height, std::vector<FigureMatrix::Row> rows);
  void OnValidate();
  // matrix[r][c] = values[c][height - 1 - r]: rows from the bottom, columns from the left.
  void Prepare();
  const std::vector<std::vector<int>>& Matrix() const { return matrix_; }
  // Logs the form as drawn, top row first.
  void Show() const;

 private:
  int width_ = 1;
  int height_ = 1;
  FigureMatrix figureFormMatrix_;
  std::vector<std::vector<int>> matrix_;
};

}  // namespace Game::Shapes
