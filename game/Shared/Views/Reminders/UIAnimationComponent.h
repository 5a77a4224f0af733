#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/Sequence.h"

namespace Game {

// A view animation that others start and stop (a badge's pulse, a colour change).
class UIAnimationComponent : public engine::Component {
 public:
  virtual engine::Sequence StartAnimation() = 0;
  virtual void StopAnimation() = 0;
};

}  // namespace Game
