#pragma once

#include <string>
#include <vector>

namespace Game {

// The authored level ids of the sort order: the tutorial levels first, then the main list.
struct SortLevelLists {
  const std::vector<std::string>& tutorial;
  const std::vector<std::string>& main;
};

// The sort level id chosen for a level number, with the values its log line shows.
struct SortLevelChoice {
  std::string levelId;
  int a = 0;          // the level number - 1
  int b = 0;          // the main list index, after the past-the-end change
  int mainCount = 0;  // M

  // "Level__{a} {b} {M}"
  std::string LogLine() const;

  // The plain sort order ("sort_levels_order", T tutorial ids, M main ids): tutorial[n - 1] for the first
  // T levels, then the main list; past its end the list starts over at index T + 1 and its last id is
  // played T + 2 times in each pass. std::invalid_argument naming the key and the number for a number
  // below 1 or an empty main list that the number needs.
  static SortLevelChoice ForSort(const SortLevelLists& order, int levelNumber);
  // The time-attack order ("time_attack_levels"): tutorial[n - 1] for the first T levels, then the main
  // list over and over; refused as above.
  static std::string ForTimeAttack(const SortLevelLists& order, int levelNumber);
};

}  // namespace Game
