/*
 * Declares the glow animation of a piece; the methods that build tweens dereference settings_, so
 * Inject() must come before them, while the static ChangeShining() works without settings.
 */
#pragma once

#include <memory>

#include "engine/tweens/Sequence.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"

namespace Game::Shapes {

class Figure;

// The glow pulse of a piece's cubes.
class FigureShining {
 public:
  void Inject(std::shared_ptr<AnimationsSettingsData> settings) { settings_ = std::move(settings); }

  engine::Sequence ChangeShiningSmoothly(Figure& figure);
  engine::Tween ShineUp(Figure& figure);
  engine::Tween ShineDown(Figure& figure);
  static void ChangeShining(Figure& figure, float emissive);

 private:
  engine::Tween Shine(Figure& figure, float from, float to);

  std::shared_ptr<AnimationsSettingsData> settings_;
};

}  // namespace Game::Shapes
