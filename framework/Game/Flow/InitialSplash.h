#pragma once

#include <string_view>

#include "engine/objects/Component.h"

namespace Game::Flow {

// The first scene's component: a frame after it starts it loads "Loader" beside it and, once that is loaded,
// unloads its own scene. When "Loader" cannot be loaded the game cannot start: it says so on the screen,
// logs it as a failure (the run's exit status is then non-zero) and quits after MessageSeconds.
class InitialSplash final : public engine::Component {
 public:
  static constexpr float MessageSeconds = 5;
  static constexpr std::string_view FailureText = "The game could not start: its scene \"Loader\" could not be loaded.";

 protected:
  void Start() override;

 private:
  static engine::Routine LoadLoader();
  static void ReportFailureToStart();
};

}  // namespace Game::Flow
