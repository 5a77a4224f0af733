/*
 * Compares the game's current state with a list of states, answering false when there is no status
 * provider.
 */
#include "game/InGameEvents/DailyChampionship/DCServices.h"

#include <algorithm>

namespace Game {

bool DCServices::StatusIsAny(std::initializer_list<GameState> states) const {
  if (!Status) return false;
  const GameState current = Status->CurrentStatus()->State;
  return std::find(states.begin(), states.end(), current) != states.end();
}

}  // namespace Game
