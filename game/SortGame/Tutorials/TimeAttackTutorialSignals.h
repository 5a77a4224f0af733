#pragma once

#include <cstdint>
#include <string>

// The time-attack tutorial's signals; analytics follows them.
namespace Game {

struct TimeAttackTutorialStarted {
  std::int32_t Level = 0;
};
struct TimeAttackTutorialEnded {
  std::int32_t Level = 0;
  std::string Result;
};

}  // namespace Game
