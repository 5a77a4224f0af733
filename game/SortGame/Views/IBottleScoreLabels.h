#pragma once

#include "engine/tweens/Sequence.h"

namespace Game {

class Bottle;

// The completed bottles' floating score labels; resolved when a score label view is bound, and without
// one a win shows the stagger of the texts alone.
class IBottleScoreLabels {
 public:
  virtual ~IBottleScoreLabels() = default;
  virtual engine::Sequence FloatUp(Bottle& bottle) = 0;
};

}  // namespace Game
