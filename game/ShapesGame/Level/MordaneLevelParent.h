/*
 * A scene component that ties the level area parent's instantiation event to the loading service's
 * ids. It shares ownership of the provider and the service but holds the parent it listens to only
 * weakly.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/UiEvent.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/LevelAreas/LevelAreaParent.h"
#include "game/ShapesGame/Level/MordaneLevelLoadingService.h"

namespace Game::Shapes {

// In the shapes scene: gives each new level area's MordaneLevel the gathered figure of its level number.
class MordaneLevelParent final : public engine::Component {
 public:
  // Call before Start, which asks the provider once and does not try again.
  void Inject(std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent,
              std::vector<std::shared_ptr<IMordaneLevelLoadingService>> loading);

  void OnLevelInstantiated(const std::shared_ptr<Level>& level, LevelArea& area);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent_;
  std::shared_ptr<IMordaneLevelLoadingService> loading_;
  engine::WeakRef<LevelAreaParent> subscribed_;
  // Belongs to the parent in subscribed_ and has no meaning without it.
  engine::UiEvent<const std::shared_ptr<Level>&, LevelArea&>::ListenerId listener_{};
};

}  // namespace Game::Shapes
