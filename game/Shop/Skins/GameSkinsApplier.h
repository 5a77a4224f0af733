#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "game/Shop/Configs/ShopEnums.h"
#include "game/Shop/Skins/IGameSkinsApplier.h"

namespace Game::Shop {

// Re-skins at once whenever an item of one of its groups is applied, for a shop opened over a level.
class GameSkinsApplier : public IGameSkinsApplier, public engine::IInitializable {
 public:
  void Initialize() override;

 protected:
  GameSkinsApplier(std::shared_ptr<engine::SignalBus> signals, std::initializer_list<ShopGroup> groups)
      : signals_(std::move(signals)), groups_(groups) {}

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  std::vector<ShopGroup> groups_;
  engine::Subscription applied_;
};

}  // namespace Game::Shop
