#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shop/Logic/ShopItem.h"

namespace Game::Shop {

// Makes the item kind of a group; every item made fires ShopItemUpdated once.
class ItemFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>>;
  explicit ItemFactory(std::shared_ptr<engine::SignalBus> signals) : signals_(std::move(signals)) {}

  // std::invalid_argument for a group without an item kind (Boosters).
  std::shared_ptr<IShopItem> Create(const ItemData& config, ItemSave& save, Game::Shop::ShopGroup shopGroup) const;

 private:
  std::shared_ptr<engine::SignalBus> signals_;
};

}  // namespace Game::Shop
