#include "game/Shop/Flow/PrepareShopCommand.h"

namespace Game::Shop {

std::shared_ptr<IItemBuyer> ShopBuyers::For(PurchaseType type) const {
  switch (type) {
    case PurchaseType::Coins: return money;
    case PurchaseType::Rewarded: return ad;
    case PurchaseType::None: break;
  }
  return free;
}

engine::Task<void> PrepareShopCommand::Execute() {
  for (const ShopGroupData& group : configs_->GeneralConfig.ShopGroups) {
    for (const std::string& id : group.Items) {
      const ItemData& config = configs_->ShopItemsConfig.GetItemData(id);
      ItemSave& save = saver_->GetSaveForItem(id);
      shop_->RegisterItem(factory_->Create(config, save, group.ShopGroup),
                          buyers_.For(config.PurchaseData.PurchaseType));
    }
  }
  co_return;
}

}  // namespace Game::Shop
