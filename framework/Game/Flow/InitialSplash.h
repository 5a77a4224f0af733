#pragma once

#include "engine/objects/Component.h"

namespace Game::Flow {

// The first scene's component: a frame after it starts it loads "Loader" beside it and, once that is loaded,
// unloads its own scene.
class InitialSplash final : public engine::Component {
 protected:
  void Start() override;

 private:
  static engine::Routine LoadLoader();
};

}  // namespace Game::Flow
