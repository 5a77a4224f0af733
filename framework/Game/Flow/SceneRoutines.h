#pragma once

#include <memory>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/objects/Routine.h"

namespace Game::Flow {

// Frame-stepped scene work for the switch commands; each completes `done` when finished, or fails it.
class SceneRoutines {
 public:
  // Unloads every scene but "Loader" and "Splash", one at a time, loads `scene` beside "Loader" and makes it
  // the active scene.
  static engine::Routine Switch(std::string scene, std::shared_ptr<engine::TaskCompletionSource<void>> done);
  static engine::Routine Unload(std::string scene, std::shared_ptr<engine::TaskCompletionSource<void>> done);
};

}  // namespace Game::Flow
