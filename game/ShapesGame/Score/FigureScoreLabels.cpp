/*
 * Starts the score text animation found on a piece's own game object, and does nothing for a piece
 * without one.
 */
#include "game/ShapesGame/Score/FigureScoreLabels.h"

#include "engine/objects/GameObject.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/Shared/Views/Progress/ScorePointsTextAnimation.h"

namespace Game::Shapes {

void FigureScoreLabels::FloatUp(Figure& figure) {
  if (auto* label = figure.GetGameObject().GetComponent<ScorePointsTextAnimation>()) label->StartAnimation();
}

}  // namespace Game::Shapes
