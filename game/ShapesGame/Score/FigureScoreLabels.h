#pragma once

#include <memory>

#include "game/Shared/IScoreSystem.h"
#include "game/ShapesGame/Animation/IFigureScoreLabels.h"

namespace Game::Shapes {

// The pieces' "+points" labels, floated off each piece by its own score text animation while the score
// system is active.
class FigureScoreLabels final : public IFigureScoreLabels {
 public:
  explicit FigureScoreLabels(std::shared_ptr<IScoreSystem> score) : score_(std::move(score)) {}

  bool LabelsFloatUp() const override { return score_ != nullptr && score_->IsActive(); }
  void FloatUp(Figure& figure) override;

 private:
  std::shared_ptr<IScoreSystem> score_;
};

}  // namespace Game::Shapes
