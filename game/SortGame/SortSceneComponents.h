#pragma once

#include "framework/Game/Flow/GameScenes.h"

namespace Game {

// What the sort scene "GameVantrel" holds beside the shared game scene parts: the camera looking down
// onto the x–z field with z up the screen, and (as the mode's level parts arrive) the level builder's
// hook on the level area parent and the tap input. Other game scenes are left alone.
class SortSceneComponents final : public Flow::IGameSceneComponents {
 public:
  void AddTo(engine::GameObject& sceneRoot) override;
};

}  // namespace Game
