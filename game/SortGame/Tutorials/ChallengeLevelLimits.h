#pragma once

#include <memory>

#include "game/Shared/LevelFlow/LevelViewProvider.h"

namespace Game {

class VantrelLevel;

// What the limit explanations read of the sort level in play: whether its own data limit it. False while
// no sort level is built.
class IChallengeLevelLimits {
 public:
  virtual ~IChallengeLevelLimits() = default;
  virtual bool IsSortLevelLimitedByTime() const = 0;
  virtual bool IsSortLevelLimitedByMoves() const = 0;
};

// The sort level's content as its initialisation holds it.
class VantrelChallengeLevelLimits final : public IChallengeLevelLimits {
 public:
  explicit VantrelChallengeLevelLimits(std::shared_ptr<ILevelViewProvider<VantrelLevel>> level)
      : level_(std::move(level)) {}

  bool IsSortLevelLimitedByTime() const override;
  bool IsSortLevelLimitedByMoves() const override;

 private:
  std::shared_ptr<ILevelViewProvider<VantrelLevel>> level_;
};

}  // namespace Game
