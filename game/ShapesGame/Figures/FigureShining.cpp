/*
 * Animates an emissive value and writes it to a piece's cubes; ChangeShiningSmoothly() chains a
 * rise to figureShiningMax and a fall back to 0, both built by Shine().
 */
#include "game/ShapesGame/Figures/FigureShining.h"

#include <algorithm>

#include "engine/tweens/Tweens.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"

namespace Game::Shapes {

engine::Sequence FigureShining::ChangeShiningSmoothly(Figure& figure) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(ShineUp(figure)).Append(ShineDown(figure));
  return sequence;
}

engine::Tween FigureShining::ShineUp(Figure& figure) { return Shine(figure, 0, settings_->figureShiningMax); }
engine::Tween FigureShining::ShineDown(Figure& figure) { return Shine(figure, settings_->figureShiningMax, 0); }

engine::Tween FigureShining::Shine(Figure& figure, float from, float to) {
  // The glow closes in on its end by the eased value at every step.
  auto glow = std::make_shared<float>(from);
  // The callback keeps its progress in glow between steps. Going from 0 to 2, eased values 0.5 and
  // 0.5 give 1 and then 1.5, and a value of 1 lands on the end.
  return engine::Tweens::Value(0.0f, 1.0f, settings_->figureShiningTime,
                               [&figure, glow, to](float value) {
                                 *glow += std::clamp(value, 0.0f, 1.0f) * (to - *glow);
                                 ChangeShining(figure, *glow);
                               })
      .SetEase(settings_->figureShiningEase)
      .SetTarget(figure);
}

void FigureShining::ChangeShining(Figure& figure, float emissive) {
  for (Cube* cube : figure.Cubes()) cube->ChangeShining(emissive);
}

}  // namespace Game::Shapes
