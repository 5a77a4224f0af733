/*
 * Turns a level number, counted from 1, into a level id: tutorial levels come first, then the main
 * list, repeated once it runs out. The sort mode and the time attack repeat it differently.
 */
#include "game/SortGame/SortLevelChoice.h"

#include <algorithm>

namespace Game {
namespace {

constexpr const char* kSortOrderKey = "sort_levels_order";
constexpr const char* kTimeAttackOrderKey = "time_attack_levels";

int TutorialIndex(const ModeLevelsOrder& order, int levelNumber, const char* key) {
  return order.TutorialIndexOf(levelNumber, key);
}

}  // namespace

std::string SortLevelChoice::LogLine() const {
  return "Level__" + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(mainCount);
}

SortLevelChoice SortLevelChoice::ForSort(const ModeLevelsOrder& order, int levelNumber) {
  const int tutorial = TutorialIndex(order, levelNumber, kSortOrderKey);
  SortLevelChoice choice;
  choice.a = levelNumber - 1;
  choice.mainCount = static_cast<int>(order.MainLevelsOrder.size());
  const int tutorials = static_cast<int>(order.TutorialLevelsOrder.size());
  const int pastTutorials = choice.a - tutorials;
  // This can be negative on tutorial levels, where the id comes from the tutorial list and b is
  // not used as an index.
  choice.b = choice.mainCount == 0 ? pastTutorials : pastTutorials % choice.mainCount;
  if (choice.mainCount > 0 && pastTutorials >= choice.mainCount) {
    // With 2 tutorials and 10 main levels, level 13 gives pastTutorials 10 and b 0, which becomes
    // 2 + 0 + 1 = 3; level 21 gives b 8, and the resulting 11 is clamped to 9, the last main
    // level.
    choice.b = std::clamp(tutorials + choice.b + 1, 0, choice.mainCount - 1);
  }
  choice.levelId = tutorial >= 0 ? order.TutorialLevelsOrder[static_cast<std::size_t>(tutorial)]
                                 : order.MainLevelsOrder[static_cast<std::size_t>(choice.b)];
  return choice;
}

std::string SortLevelChoice::ForTimeAttack(const ModeLevelsOrder& order, int levelNumber) {
  const int tutorial = TutorialIndex(order, levelNumber, kTimeAttackOrderKey);
  if (tutorial >= 0) return order.TutorialLevelsOrder[static_cast<std::size_t>(tutorial)];
  // A plain wrap: with 2 tutorials and 5 main levels, level 8 gives 5 % 5 = 0, the first main
  // level. The main list must not be empty, as its size is the divisor.
  const std::size_t pastTutorials = static_cast<std::size_t>(levelNumber - 1) - order.TutorialLevelsOrder.size();
  return order.MainLevelsOrder[pastTutorials % order.MainLevelsOrder.size()];
}

}  // namespace Game
