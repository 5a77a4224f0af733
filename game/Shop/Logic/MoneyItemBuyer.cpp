/*
 * Charges an item's coin price to the wallet, with CanBuy as the gate that TryBuy passes first.
 */
#include "game/Shop/Logic/MoneyItemBuyer.h"

#include <string>

#include "game/Shop/Logic/ItemPurchaseDataProvider.h"

namespace Game::Shop {

namespace {
// The currency's registered name; the factory hands out its one shared instance.
constexpr const char* kCoin = "Coin";
}  // namespace

bool MoneyItemBuyer::CanBuy(const IShopItem& shopItem) {
  std::int32_t price = 0;
  // An item that is not sold for coins fails here before the wallet is asked.
  return ItemPurchaseDataProvider::TryGetCoinPrice(shopItem, price) && wallet_->CanSpend(money_->Create(kCoin, price));
}

engine::Task<bool> MoneyItemBuyer::TryBuy(const IShopItem& shopItem) {
  if (!CanBuy(shopItem)) co_return false;
  std::int32_t price = 0;
  ItemPurchaseDataProvider::TryGetCoinPrice(shopItem, price);
  // For cube_coins this gives "Shop, SortCubes:cube_coins".
  const std::string reason = "Shop, " + std::string(engine::EnumToName(shopItem.ShopGroup())) + ":" + shopItem.Id();
  co_return wallet_->TrySpend(money_->Create(kCoin, price), reason);
}

}  // namespace Game::Shop
