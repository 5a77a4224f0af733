#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/LevelAreas/LevelAreaParent.h"
#include "game/ShapesGame/Figures/Figure.h"

namespace Game::Shop {

// What the block skin dresses: the pieces of the shapes level on screen.
class IShapesSkinTargets {
 public:
  virtual ~IShapesSkinTargets() = default;
  // None when no shapes level is on screen (home, not built yet, gone).
  virtual std::optional<std::vector<Shapes::Figure*>> Figures() const = 0;
};

// The pieces of the gathered figure built under the level area now in place.
class LevelAreaShapesSkinTargets final : public IShapesSkinTargets {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>>>;
  explicit LevelAreaShapesSkinTargets(std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent)
      : parent_(std::move(parent)) {}

  std::optional<std::vector<Shapes::Figure*>> Figures() const override;

 private:
  std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent_;
};

}  // namespace Game::Shop
