#pragma once

#include <vector>

#include "framework/Game/Flow/GameScenes.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"

namespace Game {

// What the sort scene "GameVantrel" holds beside the shared game scene parts: the camera looking down
// onto the x–z field with z up the screen, and (as the mode's level parts arrive) the level builder's
// hook on the level area parent and the tap input. Other game scenes are left alone.
class SortSceneComponents final : public Flow::IGameSceneComponents {
 public:
  void AddTo(engine::GameObject& sceneRoot) override;

  // The field is 9 x 16 units around the origin (Levels/LevelField): a camera of this half-height shows it
  // whole on a 9:16 screen.
  static constexpr float kCameraHalfHeight = 8.0f;
  // The play field's place and height for each bottle count (up to that many bottles).
  static const std::vector<GameFieldBoundariesData>& FieldLayouts();
};

}  // namespace Game
