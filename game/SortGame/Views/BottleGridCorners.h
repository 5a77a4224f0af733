#pragma once

#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "game/Shared/LevelFlow/LevelCornerPoints.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"

namespace Game {

class VantrelLevel;

// The corners of the sort level in play, from its bottles' world bounds.
class BottleGridCorners final : public ISortLevelCorners {
 public:
  using Inject = engine::Constructor<std::shared_ptr<ILevelViewProvider<VantrelLevel>>>;
  explicit BottleGridCorners(std::shared_ptr<ILevelViewProvider<VantrelLevel>> level) : level_(std::move(level)) {}

  std::vector<WorldCornerPoint> Corners(float topOffset) const override;

 private:
  std::shared_ptr<ILevelViewProvider<VantrelLevel>> level_;
};

}  // namespace Game
