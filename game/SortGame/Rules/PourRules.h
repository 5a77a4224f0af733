#pragma once

#include <algorithm>

namespace Game {

// The colour sort rules on plain numbers, so that the bottle stack and the solver's packed bottles read
// one rule. A colour id is >= 0; kNoCube stands for no cube.
struct PourRules {
  static constexpr int kNoCube = -1;

  // Whether a bottle holding `cubeCount` of `capacity` slots, `topColour` on top, can take a cube of
  // `cubeColour`: never without a cube or when full; always when empty or under the any-colour rule;
  // otherwise only onto the same colour.
  static constexpr bool CanTake(int cubeCount, int capacity, int topColour, int cubeColour, bool anyColour) {
    if (cubeColour == kNoCube || cubeCount >= capacity) return false;
    return cubeCount == 0 || anyColour || topColour == cubeColour;
  }

  // The cubes a pour moves: the source's top run as far as it fits into the target.
  static constexpr int PourCount(int topRun, int freeSlots) { return std::max(0, std::min(topRun, freeSlots)); }

  // Full to its capacity with one colour (an empty bottle of some capacity is not complete).
  static constexpr bool IsCompleted(int cubeCount, int capacity, int topRun) {
    return cubeCount == capacity && topRun == cubeCount;
  }
};

}  // namespace Game
