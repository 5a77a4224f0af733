#pragma once

#include <cstdint>
#include <string>

#include "game/ShapesGame/Tutorials/HintUsedState.h"

// The shapes tutorials' signals; analytics follows them.
namespace Game::Shapes {

struct ShapesLevelTutorialStarted {
  std::int32_t Level = 0;
};
// `Result` is "Completed" or "Uncompleted".
struct ShapesLevelTutorialEnded {
  std::int32_t Level = 0;
  std::string Result;
};
// The hint tutorial's hand was taken away, and how the hint button was used.
struct HintTutorialSignal {
  std::int32_t Level = 0;
  HintUsedState State = HintUsedState::No;
};

}  // namespace Game::Shapes
