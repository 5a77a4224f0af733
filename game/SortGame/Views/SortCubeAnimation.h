#pragma once

#include <memory>

#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "game/SortGame/Settings/SortCubeAnimationsSettings.h"

namespace Game {

class Bottle;
class SortCube;

// The tweens that carry cubes, each moving the cube's world position.
class SortCubeAnimation {
 public:
  void Inject(std::shared_ptr<SortCubeAnimationsSettings> settings) { settings_ = std::move(settings); }
  // Up to the bottle's hover point; a cube `belowTop` places under the top of a lifted run hovers that many
  // slots lower, so the run keeps its shape.
  engine::Tween Raise(SortCube& cube, const Bottle& bottle, float durationFactor, int belowTop = 0);
  // Back into the bottle's top slot, or the slot `belowTop` places under it.
  engine::Tween PutDown(SortCube& cube, const Bottle& bottle, int belowTop = 0);
  // Across to the target's hover point (keeping the cube's height), down into the target's top slot as it
  // stands now, then no longer moving.
  engine::Sequence PutInAnotherBottle(SortCube& cube, const Bottle& target, float durationFactor, bool last);

 private:
  std::shared_ptr<SortCubeAnimationsSettings> settings_;
};

}  // namespace Game
