#pragma once

#include <cstdint>
#include <string_view>

#include "game/Shop/Configs/ShopEnums.h"

namespace Game::Shop {

// Price and purchase type by item id, for the buyers, the views and analytics.
class IItemPurchaseDataProvider {
 public:
  virtual ~IItemPurchaseDataProvider() = default;
  // std::out_of_range when no item has the id.
  virtual PurchaseType GetPurchaseType(std::string_view id) const = 0;
  // The coin price of a registered Coins item; otherwise 0 and false.
  virtual bool TryGetPrice(std::string_view itemId, std::int32_t& price) const = 0;
};

}  // namespace Game::Shop
