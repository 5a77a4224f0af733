#pragma once

#include <memory>
#include <vector>

#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "game/Shared/IScoreSystem.h"
#include "game/SortGame/Settings/SortBottleAnimationsSettings.h"
#include "game/SortGame/Views/IBottleScoreLabels.h"
#include "game/SortGame/Views/ISortWinScoreShow.h"

namespace Game {

class Bottle;

// The level's two bottle animations: an added bottle growing in, and the score texts over the completed
// bottles at a win, which the level waits for while the score system is active.
class SortBottleAnimations final : public ISortWinScoreShow {
 public:
  SortBottleAnimations(std::shared_ptr<SortBottleAnimationsSettings> settings, std::shared_ptr<IScoreSystem> score,
                       std::shared_ptr<IBottleScoreLabels> labels);

  // The bottle's scale now is where it grows to, from 0.
  engine::Tween ScaleUpFromZero(Bottle& bottle);

  bool IsActive() const override { return score_ != nullptr && score_->IsActive(); }
  // Each completed, non-empty bottle's text after DelayBetweenBottles times its place; the last one's
  // sequence (an empty one when no bottle is left).
  engine::Sequence ShowScore(std::vector<Bottle*>& bottles) override;

 private:
  std::shared_ptr<SortBottleAnimationsSettings> settings_;
  std::shared_ptr<IScoreSystem> score_;
  std::shared_ptr<IBottleScoreLabels> labels_;
};

}  // namespace Game
