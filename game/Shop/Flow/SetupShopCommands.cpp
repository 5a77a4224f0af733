#include "game/Shop/Flow/SetupShopCommands.h"

#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

engine::Task<void> SetupBuyShopItemCommand::Execute() {
  subscriptions_->Add(signals_->Subscribe<TryBuyShopItem>(
      [shop = shop_](const TryBuyShopItem& request) { shop->TryBuy(request.Id, BuyingSource::Shop, "Shop"); }));
  co_return;
}

}  // namespace Game::Shop
