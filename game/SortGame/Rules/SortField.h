#pragma once

#include <vector>

#include "game/SortGame/Rules/BottleStack.h"
#include "game/SortGame/Rules/LevelContent.h"

namespace Game {

// What a move did: the cubes that went, and whether the target was found complete when they landed.
struct SortMoveResult {
  int cubes = 0;
  bool targetCompleted = false;
};

// The bottles of a sort level in layout order: the pour between two of them, the state history's
// snapshot and the two win tests.
class SortField {
 public:
  // Bottle i from glass i, its level capacity the glass's length (as the level builder makes them).
  explicit SortField(const std::vector<Glass>& glasses);

  const std::vector<BottleStack>& Bottles() const { return bottles_; }
  std::vector<BottleStack>& Bottles() { return bottles_; }
  int BottleCount() const { return static_cast<int>(bottles_.size()); }

  // A player's pour: another bottle that can take the source's top cube.
  bool CanPour(int from, int to, bool anyColour) const;
  // A player's pour as it starts: onto a bottle that can take it, a completed source is un-completed and its
  // top run goes as far as it fits. Returns the cubes that went (none against the pour rule); the completion
  // checks wait for the last cube to land.
  int Pour(int from, int to, bool anyColour);
  // A player's whole move onto a bottle that can take it: the pour, then the target (when filled) and the
  // source are checked for completion, as when the last cube lands.
  SortMoveResult Move(int from, int to, bool anyColour);
  // Moves exactly `count` cubes of the source's top run (an undo's move), with no rule or completion check.
  void MoveCubes(int from, int to, int count);

  // Every bottle `Completed` or empty: the level is won.
  bool AllBottlesCompleted() const;
  // Every bottle full of one colour (whatever its level capacity) or empty.
  bool AllBottlesPrecompleted() const;

  // The state history's snapshot: `Level` and one glass per bottle (cubes bottom-up, -1 up to the
  // capacity, its index, and per cube whether it is covered: `hidden[i]`, none covered when absent).
  LevelContent Snapshot(int levelNumber, const std::vector<std::vector<bool>>& hidden = {}) const;

 private:
  std::vector<BottleStack> bottles_;
};

}  // namespace Game
