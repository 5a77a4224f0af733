#pragma once

#include <vector>

#include "engine/tweens/Sequence.h"

namespace Game {

class Bottle;

// Where the sort score system attaches to the win: when it is active, the level waits for its score texts
// over the completed bottles before the level-completed window opens. Without one bound the window opens
// right after the win's pause.
class ISortWinScoreShow {
 public:
  virtual ~ISortWinScoreShow() = default;
  virtual bool IsActive() const = 0;
  // Drops every bottle that is not complete or is empty from the list, then plays the texts; the returned
  // sequence ends with the last one.
  virtual engine::Sequence ShowScore(std::vector<Bottle*>& bottles) = 0;
};

}  // namespace Game
