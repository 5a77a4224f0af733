#pragma once

#include <memory>

#include "engine/world/Camera.h"
#include "framework/Shared/Input/DragInfo.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/ShapesGame/Camera/MordaneLevelScreenBoundaries.h"
#include "game/ShapesGame/Input/FigureSelector.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"
#include "game/ShapesGame/Settings/MordaneLayersProvider.h"

namespace Game::Shapes {

class MordaneLevel;

// Lifts the piece a drag starts on, keeps it under the finger below the top of the screen and keeps its
// hologram on the landing it would take.
class FigureMovement {
 public:
  void Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<AnimationsSettingsData> settings,
              std::shared_ptr<FigureSelector> selector, std::shared_ptr<MordaneLayersProvider> layers,
              std::shared_ptr<MordaneLevelScreenBoundaries> screen);

  void TryGetFigure(const VelloricGames::Input::DragInfo& info, const engine::Camera& camera, float clickRadius);
  void MoveFigure(const VelloricGames::Input::DragInfo& info, const engine::Camera& camera);
  void SetHologram();

 private:
  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
  std::shared_ptr<AnimationsSettingsData> settings_;
  std::shared_ptr<FigureSelector> selector_;
  std::shared_ptr<MordaneLayersProvider> layers_;
  std::shared_ptr<MordaneLevelScreenBoundaries> screen_;
};

}  // namespace Game::Shapes
