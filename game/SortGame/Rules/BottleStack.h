#pragma once

#include <cstdint>
#include <vector>

#include "game/SortGame/Rules/LevelContent.h"

namespace Game {

// The cubes of one bottle and its completion, without its view: the bottle component keeps one and
// catches its view up.
class BottleStack {
 public:
  // A new stack from the glass: its length is the capacity, and its colour ids >= 0 become the cubes in
  // array order from the bottom, wherever -1 slots stand. Checks completion as a new bottle does.
  void Initialize(const Glass& glass, int levelStackSize);

  int MaxStackSize() const { return maxStackSize_; }
  // The capacity at which the bottle can count as complete.
  int LevelStackSize() const { return levelStackSize_; }
  bool Completed() const { return completed_; }

  // Colour ids from the bottom up.
  const std::vector<std::int32_t>& Cubes() const { return cubes_; }
  int CubeCount() const { return static_cast<int>(cubes_.size()); }
  bool Empty() const { return cubes_.empty(); }
  bool NotEmpty() const { return !cubes_.empty(); }
  int CountFreeSpots() const { return maxStackSize_ - CubeCount(); }
  // The top cube's colour id, or PourRules::kNoCube.
  int TopColour() const;
  // The length of the top run: the top cube and the cubes of its colour right below it.
  int CountSameColorCubes() const;

  bool AbleToPut(int cubeColour, bool anyColour) const;
  // Full with one colour, whatever the level capacity.
  bool IsCompleted() const;
  // A bottle widened by extra parts whose capacity differs from its level capacity leaves `Completed`
  // as it is and answers false; otherwise `Completed` becomes IsCompleted() and is returned.
  bool CheckCompleting();
  void UnComplete() { completed_ = false; }

  // Pops the top cube and returns its colour id (the stack must not be empty).
  std::int32_t TakeAwayFirstCube();
  // std::logic_error on a full stack: the pour rule keeps cubes within the capacity.
  void PutCube(std::int32_t colour);
  // Extra bottle parts: `value` more slots; the level capacity stays.
  void UpdateMaxStackSize(int value) { maxStackSize_ += value; }

  // The snapshot form: the cubes from the bottom up, then -1 up to the capacity.
  std::vector<std::int32_t> SnapshotColors() const;

 private:
  std::vector<std::int32_t> cubes_;
  int maxStackSize_ = 0;
  int levelStackSize_ = 0;
  bool completed_ = false;
};

}  // namespace Game
