#pragma once

#include <cstdint>
#include <string>

// The challenge tutorials' signals; analytics follows them.
namespace Game {

struct ChallengeLevelTutorialStarted {
  // The challenge's own number.
  std::int32_t Level = 0;
};
struct ChallengeLevelTutorialEnded {
  std::int32_t Level = 0;
  std::string Result;
};
// Step 1 points at the first challenge's buy button, step 2 at its play button.
struct ChallengesPageTutorialStarted {
  std::int32_t Step = 0;
};
struct ChallengesPageTutorialEnded {
  std::int32_t Step = 0;
  std::string Result;
};

}  // namespace Game
