/*
 * Builds the scale tweens for pieces and their cubes, all with one duration and ease from the
 * settings, so they keep step with each other. Settings must be injected before any call. Piece
 * and cube scales multiply, as the cubes' scales are local to the piece.
 */
#include "game/ShapesGame/Animation/FigureScaler.h"

#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/Camera.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"

namespace Game::Shapes {

// A three-row tray is laid out smaller; a piece flying back at the two-row scale would land too big.
float FigureScaler::GetTargetScale() const {
  if (trayScale_) return *trayScale_;
  const engine::Camera* camera = engine::Camera::Main();
  // With no main camera the size counts as 1, leaving the bare percentage: at 0.5, a camera size
  // of 8 gives 4, no camera 0.5.
  return (camera ? camera->OrthographicSize() : 1.0f) * settings_->figureScalePercentForTwoRows;
}

engine::Sequence FigureScaler::ScaleDown(Figure& figure) { return ScaleFigure(figure.GetTransform(), GetTargetScale()); }
engine::Sequence FigureScaler::ScaleUp(Figure& figure) { return ScaleFigure(figure.GetTransform(), 1); }
engine::Sequence FigureScaler::ScaleDownCubes(Figure& figure) { return ScaleCubes(settings_->cubesScalePercent, figure.Cubes()); }
engine::Sequence FigureScaler::ScaleUpCubes(Figure& figure) { return ScaleCubes(1, figure.Cubes()); }

engine::Sequence FigureScaler::ScaleFigure(engine::Transform& target, float targetScale) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(engine::TransformTweens::Scale(target, targetScale, settings_->moveUpTime).SetEase(settings_->scaleEase));
  return sequence;
}

engine::Sequence FigureScaler::ScaleCubes(float targetScale, const std::vector<Cube*>& cubes) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  for (Cube* cube : cubes) {
    // Joined tweens start together, so the sequence lasts moveUpTime for one cube or many; without
    // cubes it stays empty.
    sequence.Join(engine::TransformTweens::Scale(cube->GetTransform(), targetScale, settings_->moveUpTime)
                      .SetEase(settings_->scaleEase));
  }
  return sequence;
}

}  // namespace Game::Shapes
