#pragma once

#include <functional>

#include "game/Challenges/Missions/MissionHook.h"
#include "game/Shared/GameMode.h"

namespace Game {

struct LevelContent;

// What the missions read of the level in play, in either mode: the sort level's record and the state
// restored for it, whether its bottles are done, whether a shapes level is finishing, and its players'
// selections and drops. Each answers "none" or false while its mode has no level.
class IMissionLevel {
 public:
  virtual ~IMissionLevel() = default;
  virtual LevelContent* SortContent() const = 0;
  // The newest stored in-progress state the sort level was built with; none in a challenge.
  virtual LevelContent* SortRestoredState() const = 0;
  virtual bool AllBottlesCompleted() const = 0;
  virtual bool AllBottlesPrecompleted() const = 0;
  virtual bool ShapesLevelCompleting() const = 0;
  // A piece placed into the board (shapes).
  virtual MissionHook OnPiecePlaced(std::function<void()> listener) = 0;
  // The player's selection in the mode: a piece picked up, a bottle selected.
  virtual MissionHook OnSelection(GameMode mode, std::function<void()> listener) = 0;
};

}  // namespace Game
