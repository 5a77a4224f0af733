#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "game/Shop/Logic/IItemPurchaseDataProvider.h"
#include "game/Shop/Logic/IShop.h"

namespace Game::Shop {

// Reads price and purchase type from the registered items.
class ItemPurchaseDataProvider final : public IItemPurchaseDataProvider {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IShop>>;
  explicit ItemPurchaseDataProvider(std::shared_ptr<IShop> shop) : shop_(std::move(shop)) {}

  PurchaseType GetPurchaseType(std::string_view id) const override;
  bool TryGetPrice(std::string_view itemId, std::int32_t& price) const override;

  // The one rule for what a coin purchase costs: the price of a Coins item, none for the other types.
  static bool TryGetCoinPrice(const IShopItem& item, std::int32_t& price);

 private:
  std::shared_ptr<IShop> shop_;
};

}  // namespace Game::Shop
