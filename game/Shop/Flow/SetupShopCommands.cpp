#include "game/Shop/Flow/SetupShopCommands.h"

#include "game/Shop/Logic/ShopSignals.h"
#include "game/Shop/Views/ReceivedShopItemPreviewWindow.h"

namespace Game::Shop {

engine::Task<void> SetupBuyShopItemCommand::Execute() {
  subscriptions_->Add(signals_->Subscribe<TryBuyShopItem>(
      [shop = shop_](const TryBuyShopItem& request) { shop->TryBuy(request.Id, BuyingSource::Shop, "Shop"); }));
  co_return;
}

namespace {

void ShowReceivedShopItem(Corvath::Ui::UiBuilder& windows, ShopGroup group, const std::string& id) {
  windows.CreateWindow<ReceivedShopItemPreviewWindow>(Corvath::Ui::UiRootType::Global).UpdatePreview(group, id);
}

}  // namespace

engine::Task<void> SetupClaimBoughtItemCommand::Execute() {
  subscriptions_->Add(signals_->Subscribe<ShopItemBought>([windows = windows_](const ShopItemBought& bought) {
    if (bought.BuyingSource == BuyingSource::Shop) ShowReceivedShopItem(*windows, bought.ShopGroup, bought.Id);
  }));
  subscriptions_->Add(signals_->Subscribe<OpenReceivedItemPreviewWindow>(
      [windows = windows_](const OpenReceivedItemPreviewWindow& open) {
        ShowReceivedShopItem(*windows, open.ShopGroup, open.Id);
      }));
  co_return;
}

}  // namespace Game::Shop
