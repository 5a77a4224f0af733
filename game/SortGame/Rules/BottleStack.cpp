/*
 * Keeps one bottle's cubes as a vector whose back is the top, so pours push and pop there.
 * Initialize sets both capacities and the first completion state. Taking or putting a cube leaves
 * the completion flag alone; it changes through CheckCompleting, UnComplete or a new Initialize.
 */
#include "game/SortGame/Rules/BottleStack.h"

#include <algorithm>
#include <stdexcept>

#include "game/SortGame/Rules/PourRules.h"

namespace Game {

void BottleStack::Initialize(const Glass& glass, int levelStackSize) {
  cubes_.clear();
  maxStackSize_ = static_cast<int>(glass.Colors.size());
  levelStackSize_ = levelStackSize;
  completed_ = false;
  for (const std::int32_t colour : glass.Colors) {
    if (colour >= 0) cubes_.push_back(colour);
  }
  CheckCompleting();
}

int BottleStack::TopColour() const { return cubes_.empty() ? PourRules::kNoCube : cubes_.back(); }

int BottleStack::CountSameColorCubes() const {
  int run = 0;
  // On an empty bottle the loop ends at once, before back() could be read.
  for (auto cube = cubes_.rbegin(); cube != cubes_.rend() && *cube == cubes_.back(); ++cube) ++run;
  return run;
}

bool BottleStack::AbleToPut(int cubeColour, bool anyColour) const {
  return PourRules::CanTake(CubeCount(), maxStackSize_, TopColour(), cubeColour, anyColour);
}

bool BottleStack::IsCompleted() const {
  return PourRules::IsCompleted(CubeCount(), maxStackSize_, CountSameColorCubes());
}

bool BottleStack::CheckCompleting() {
  // An extra bottle of 2 slots with a level capacity of 4 can't complete until it is widened to 4.
  if (maxStackSize_ != levelStackSize_) return false;
  completed_ = IsCompleted();
  return completed_;
}

std::int32_t BottleStack::TakeAwayFirstCube() {
  if (cubes_.empty()) throw std::logic_error("no cube to take from an empty bottle");
  const std::int32_t colour = cubes_.back();
  cubes_.pop_back();
  return colour;
}

void BottleStack::PutCube(std::int32_t colour) {
  if (CountFreeSpots() <= 0) throw std::logic_error("a cube put into a full bottle");
  cubes_.push_back(colour);
}

std::vector<std::int32_t> BottleStack::SnapshotColors() const {
  std::vector<std::int32_t> colors = cubes_;
  // Taking the larger length keeps resize from cutting cubes off.
  colors.resize(static_cast<std::size_t>(std::max(maxStackSize_, CubeCount())), -1);
  return colors;
}

}  // namespace Game
