/*
 * Turns a drawn form into the matrix used for fitting. SetForm just stores the drawing; Matrix and
 * Show keep the earlier result until Prepare runs.
 */
#include "game/ShapesGame/Field/FigureForm.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Game::Shapes {

void FigureForm::SetForm(int width, int height, std::vector<FigureMatrix::Row> rows) {
  // A size of 0 or less becomes 1.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  figureFormMatrix_.rows = std::move(rows);
}

void FigureForm::OnValidate() {
  figureFormMatrix_.width = width_;
  figureFormMatrix_.height = height_;
  figureFormMatrix_.OnValidate();
}

void FigureForm::Prepare() {
  OnValidate();
  matrix_ = FigureFormMatrix(figureFormMatrix_.values);
}

void FigureForm::Show() const { engine::Log::Info(FigureFormText(matrix_)); }

}  // namespace Game::Shapes
