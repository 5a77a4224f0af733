#pragma once

#include "game/SortGame/Views/IBottleScoreLabels.h"

namespace Game {

// Each completed bottle's "+points" label, floated off it by its own score text animation.
class BottleScoreLabels final : public IBottleScoreLabels {
 public:
  // An empty sequence for a bottle without a label.
  engine::Sequence FloatUp(Bottle& bottle) override;
};

}  // namespace Game
