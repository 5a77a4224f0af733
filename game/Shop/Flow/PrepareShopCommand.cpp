#include "game/Shop/Flow/PrepareShopCommand.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Game::Shop {

namespace {
const engine::Logger kPrepareShopLog{"Shop"};
}  // namespace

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
    for (const std::string& id : group.Items) TryRegister(id, group.ShopGroup);
  }
  co_return;
}

void PrepareShopCommand::TryRegister(const std::string& id, ShopGroup group) {
  try {
    const ItemData& config = configs_->ShopItemsConfig.GetItemData(id);
    ItemSave& save = saver_->GetSaveForItem(id);
    shop_->RegisterItem(factory_->Create(config, save, group), buyers_.For(config.PurchaseData.PurchaseType));
  } catch (const std::logic_error& error) {
    kPrepareShopLog.Error("Shop item " + id + " of group " + std::string(engine::EnumToName(group)) +
                          " skipped: " + error.what());
  }
}

}  // namespace Game::Shop
