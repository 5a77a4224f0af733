#pragma once

#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "game/Shared/LevelFlow/LevelCornerPoints.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"

namespace Game::Shapes {

class MordaneLevel;

// The corners of the shapes board in play, from the world positions of everything under its grid root.
class BoardCellCorners final : public IShapesLevelCorners {
 public:
  using Inject = engine::Constructor<std::shared_ptr<ILevelViewProvider<MordaneLevel>>>;
  explicit BoardCellCorners(std::shared_ptr<ILevelViewProvider<MordaneLevel>> level) : level_(std::move(level)) {}

  std::vector<WorldCornerPoint> Corners(float cubeOffset) const override;

 private:
  std::shared_ptr<ILevelViewProvider<MordaneLevel>> level_;
};

}  // namespace Game::Shapes
