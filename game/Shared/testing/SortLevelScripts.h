#pragma once

#include <string>
#include <utility>
#include <vector>

// Script lines for the real game that win a sort level, for whole-game tests that need a won level.
namespace Game::testing {

// The levels order that makes SortLevel_0003 the first sort level, and the tutorials that would guide it off.
constexpr const char* kSortLevelThreeFirstOrder =
    R"({"Vantrel": {"TutorialLevelsOrder": [], "MainLevelsOrder": ["SortLevel_0003", "SortLevel_0004"]}})";
constexpr const char* kNoHomeOrSortTutorials =
    R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false},
        "sortTutorialConfig": {"isAdditionalFlaskTutorialEnabled": false,
                               "isFirstLevelTutorialEnabled": false, "isSecondLevelTutorialEnabled": false}})";

// Taps that pour SortLevel_0003's shortest solution, each colour's run into its place, from `start` seconds on;
// its five bottles stand in a row at 1080 x 1920, as the UI dump of the sort level gives them. Then waits for the
// win. `start` comes back as the time after the wait.
inline std::string WinSortLevelThree(double& start) {
  static const std::vector<std::pair<int, int>> pours = {{0, 3}, {1, 4}, {1, 3}, {1, 4}, {2, 1}, {0, 1}, {2, 4}};
  const auto bottle = [](int index) { return std::to_string(108 + 216 * index) + " 1009"; };
  std::string lines;
  for (const auto& [from, to] : pours) {
    lines += std::to_string(start) + " tap " + bottle(from) + "\n";
    lines += std::to_string(start + 0.6) + " tap " + bottle(to) + "\n";
    start += 1.8;
  }
  lines += std::to_string(start) + " wait-for 30 log LevelCompleted</color>\n";
  return lines;
}

}  // namespace Game::testing
