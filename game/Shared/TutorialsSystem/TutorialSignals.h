#pragma once

#include <cstdint>
#include <string>

// The home-screen tutorials' signals; analytics follows them.
namespace Game {

struct TutorialResult {
  static constexpr const char* Completed = "Completed";
  static constexpr const char* Uncompleted = "Uncompleted";
};

struct GameStartTutorialStarted {};
struct GameStartTutorialEnded {
  std::string Result;
};
struct HomePageTutorialStarted {
  std::int32_t Step = 0;
};
struct HomePageTutorialEnded {
  std::int32_t Step = 0;
  std::string Result;
};
// The challenge-unlocked window asks for the home-page tutorial.
struct ShowHomePageTutorial {};

}  // namespace Game
