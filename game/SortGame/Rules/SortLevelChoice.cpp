#include "game/SortGame/Rules/SortLevelChoice.h"

#include <algorithm>
#include <stdexcept>

namespace Game {
namespace {

constexpr const char* kSortOrderKey = "sort_levels_order";
constexpr const char* kTimeAttackOrderKey = "time_attack_levels";

// The tutorial index of a 1-based level number, or -1 when the main list serves it (then known not to be
// empty); refused naming the configuration key and the number.
int TutorialIndex(const SortLevelLists& order, int levelNumber, const char* key) {
  const auto refuse = [&](const std::string& problem) {
    throw std::invalid_argument(std::string("\"") + key + "\": level " + std::to_string(levelNumber) + " " + problem);
  };
  if (levelNumber < 1) refuse("is below 1");
  const int index = levelNumber - 1;
  if (index < static_cast<int>(order.tutorial.size())) return index;
  if (order.main.empty()) refuse("needs the main list, which is empty");
  return -1;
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
  choice.b = choice.mainCount == 0 ? pastTutorials : pastTutorials % choice.mainCount;
  if (choice.mainCount > 0 && pastTutorials >= choice.mainCount) {
    choice.b = std::clamp(tutorials + choice.b + 1, 0, choice.mainCount - 1);
  }
  choice.levelId = tutorial >= 0 ? order.tutorial[static_cast<std::size_t>(tutorial)]
                                 : order.main[static_cast<std::size_t>(choice.b)];
  return choice;
}

std::string SortLevelChoice::ForTimeAttack(const SortLevelLists& order, int levelNumber) {
  const int tutorial = TutorialIndex(order, levelNumber, kTimeAttackOrderKey);
  if (tutorial >= 0) return order.tutorial[static_cast<std::size_t>(tutorial)];
  const std::size_t pastTutorials = static_cast<std::size_t>(levelNumber - 1) - order.tutorial.size();
  return order.main[pastTutorials % order.main.size()];
}

}  // namespace Game
