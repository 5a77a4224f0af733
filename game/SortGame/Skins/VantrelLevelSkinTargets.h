#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shop/Skins/SortSkinTargets.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game::Shop {

// The bottles of the sort level on screen, with their cubes, frames and caps.
class VantrelLevelSkinTargets final : public ISortSkinTargets {
 public:
  using Inject = engine::Constructor<std::shared_ptr<ILevelViewProvider<VantrelLevel>>>;
  explicit VantrelLevelSkinTargets(std::shared_ptr<ILevelViewProvider<VantrelLevel>> level) : level_(std::move(level)) {}

  std::optional<std::vector<SkinnedBottle>> Bottles() const override;

 private:
  std::shared_ptr<ILevelViewProvider<VantrelLevel>> level_;
};

}  // namespace Game::Shop
