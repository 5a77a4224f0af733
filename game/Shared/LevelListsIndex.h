#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Game {

// Where a 1-based level number falls in a mode's authored lists (`tutorialCount` tutorial ids, then the main
// list): its tutorial index, or -1 when the main list serves it (then known not to be empty).
// std::invalid_argument naming the configuration key and the number for a number below 1 or an empty main
// list that the number needs. Header-only, so that the rule books may use it without linking the game.
inline int LevelListsTutorialIndex(std::size_t tutorialCount, bool mainEmpty, int levelNumber, const char* key) {
  const auto refuse = [&](const std::string& problem) {
    throw std::invalid_argument(std::string("\"") + key + "\": level " + std::to_string(levelNumber) + " " + problem);
  };
  if (levelNumber < 1) refuse("is below 1");
  const int index = levelNumber - 1;
  if (index < static_cast<int>(tutorialCount)) return index;
  if (mainEmpty) refuse("needs the main list, which is empty");
  return -1;
}

}  // namespace Game
