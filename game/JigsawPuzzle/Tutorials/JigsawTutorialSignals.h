#pragma once

#include <cstdint>
#include <string>

// The jigsaw tutorial's steps: 1 the gallery button on a level-end window, 2 the highlighted tile in the
// gallery, 3 the way back to the last mode. Analytics follows them.
namespace Game {

struct GiftBoxJigsawTutorialStarted {
  std::int32_t Step = 0;
};
struct GiftBoxJigsawTutorialEnded {
  std::int32_t Step = 0;
  std::string Result;
};

}  // namespace Game
