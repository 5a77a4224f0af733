#pragma once

#include <memory>

#include "framework/Game/Flow/GameScenes.h"

namespace Game {

// Adds the gallery's row of pictures, its input and the home scene's camera to the home scene. The camera's
// background is the home screen's; the other pages of the carousel cover the row, the gallery page shows it.
class JigsawHomeSceneComponents final : public Flow::IHomeSceneComponents {
 public:
  // The row lies in the x-z plane; the camera looks down on it from here.
  static constexpr float kCameraHeight = 20.0f;
  static constexpr float kCameraHalfHeight = 6.4f;
  static constexpr float kRowDepth = 0.6f;
  static constexpr const char* kUiRootName = "LocalUiRoot";
  static constexpr const char* kBackdropName = "Backdrop";

  void AddTo(engine::GameObject& sceneRoot) override;
};

}  // namespace Game
