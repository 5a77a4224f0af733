/*
 * Answers price and purchase type questions by looking the item up in the shop, and holds the coin
 * price rule that the buyers share.
 */
#include "game/Shop/Logic/ItemPurchaseDataProvider.h"

#include <stdexcept>
#include <string>

namespace Game::Shop {

PurchaseType ItemPurchaseDataProvider::GetPurchaseType(std::string_view id) const {
  const auto item = shop_->GetItem(id);
  if (!item) throw std::out_of_range("no shop item with id " + std::string(id));
  return item->PurchaseType();
}

bool ItemPurchaseDataProvider::TryGetPrice(std::string_view itemId, std::int32_t& price) const {
  // Cleared before the lookup, so an unknown id cannot leave the caller's old value in place.
  price = 0;
  const auto item = shop_->GetItem(itemId);
  return item && TryGetCoinPrice(*item, price);
}

bool ItemPurchaseDataProvider::TryGetCoinPrice(const IShopItem& item, std::int32_t& price) {
  price = 0;
  if (item.PurchaseType() != PurchaseType::Coins) return false;
  price = item.Price();
  return true;
}

}  // namespace Game::Shop
