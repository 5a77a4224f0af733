/*
 * Turns a level number into an authored level id. A shared index helper first refuses a bad number
 * and looks for a tutorial entry; past the tutorials the main list is indexed, and each order
 * wraps past its end by its own rule.
 */
#include "game/SortGame/Rules/SortLevelChoice.h"

#include <algorithm>

#include "game/Shared/LevelListsIndex.h"

namespace Game {
namespace {

constexpr const char* kSortOrderKey = "sort_levels_order";
constexpr const char* kTimeAttackOrderKey = "time_attack_levels";

int TutorialIndex(const SortLevelLists& order, int levelNumber, const char* key) {
  return LevelListsTutorialIndex(order.tutorial.size(), order.main.empty(), levelNumber, key);
}

}  // namespace

std::string SortLevelChoice::LogLine() const {
  return "Level__" + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(mainCount);
}

SortLevelChoice SortLevelChoice::ForSort(const SortLevelLists& order, int levelNumber) {
  const int tutorial = TutorialIndex(order, levelNumber, kSortOrderKey);
  SortLevelChoice choice;
  choice.a = levelNumber - 1;
  choice.mainCount = static_cast<int>(order.main.size());
  const int tutorials = static_cast<int>(order.tutorial.size());
  const int pastTutorials = choice.a - tutorials;
  // An empty main list must not reach the modulo. On a tutorial level the result is negative and
  // does not pick the id, which comes from the tutorial list.
  choice.b = choice.mainCount == 0 ? pastTutorials : pastTutorials % choice.mainCount;
  if (choice.mainCount > 0 && pastTutorials >= choice.mainCount) {
    // With 2 tutorials and 100 main ids, level 103 is 100 past the tutorials, so b goes from 0 to
    // 3; level 202 gives 102, which is clamped to 99.
    choice.b = std::clamp(tutorials + choice.b + 1, 0, choice.mainCount - 1);
  }
  choice.levelId = tutorial >= 0 ? order.tutorial[static_cast<std::size_t>(tutorial)]
                                 : order.main[static_cast<std::size_t>(choice.b)];
  return choice;
}

std::string SortLevelChoice::ForTimeAttack(const SortLevelLists& order, int levelNumber) {
  const int tutorial = TutorialIndex(order, levelNumber, kTimeAttackOrderKey);
  if (tutorial >= 0) return order.tutorial[static_cast<std::size_t>(tutorial)];
  // The subtraction cannot wrap below zero, since levels within the tutorials have returned
  // already.
  const std::size_t pastTutorials = static_cast<std::size_t>(levelNumber - 1) - order.tutorial.size();
  return order.main[pastTutorials % order.main.size()];
}

}  // namespace Game
