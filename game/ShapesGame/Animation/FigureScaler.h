#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/objects/Transform.h"
#include "engine/tweens/Sequence.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"

namespace Game::Shapes {

class Cube;
class Figure;

// Scale tweens of pieces and their cubes, over moveUpTime with scaleEase.
class FigureScaler {
 public:
  void Inject(std::shared_ptr<AnimationsSettingsData> settings) { settings_ = std::move(settings); }

  // The scale of the tray the pieces return to: the one the tray was last laid out at, else the main
  // camera's orthographic size times the two-row percentage.
  float GetTargetScale() const;
  void SetTrayScale(float scale) { trayScale_ = scale; }
  engine::Sequence ScaleDown(Figure& figure);
  engine::Sequence ScaleUp(Figure& figure);
  engine::Sequence ScaleDownCubes(Figure& figure);
  engine::Sequence ScaleUpCubes(Figure& figure);
  engine::Sequence ScaleFigure(engine::Transform& target, float targetScale);
  engine::Sequence ScaleCubes(float targetScale, const std::vector<Cube*>& cubes);

 private:
  std::shared_ptr<AnimationsSettingsData> settings_;
  std::optional<float> trayScale_;
};

}  // namespace Game::Shapes
