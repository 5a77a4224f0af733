#pragma once

#include "framework/Game/Flow/GameScenes.h"

namespace Game {

// Puts the frame-time counter in each game scene, so that both modes' levels are sampled and the home page
// is not.
class PerformanceSceneComponents final : public Flow::IGameSceneComponents {
 public:
  void AddTo(engine::GameObject& sceneRoot) override;
};

}  // namespace Game
