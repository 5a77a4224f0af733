#pragma once

#include <memory>
#include <vector>

#include "game/SortGame/Rules/LevelContent.h"

namespace Game {

// The state history of the sort field: a snapshot after every change, oldest first (the last one is the
// field now), and the extra-bottle parts in use on the current level.
struct SortLevelModel {
  std::vector<std::shared_ptr<LevelContent>> LevelStates;
  int AdditionalBottles = 0;
};

}  // namespace Game
