#pragma once

#include <memory>

#include "framework/Scripts/Flow/Command.h"
#include "game/Shop/Configs/ShopConfigs.h"
#include "game/Shop/Logic/AdItemBuyer.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Logic/ItemFactory.h"
#include "game/Shop/Logic/MoneyItemBuyer.h"
#include "game/Shop/Saves/ShopSaver.h"

namespace Game::Shop {

// The buyer of each purchase type.
struct ShopBuyers {
  std::shared_ptr<MoneyItemBuyer> money;
  std::shared_ptr<AdItemBuyer> ad;
  std::shared_ptr<DefaultItemBuyer> free;

  std::shared_ptr<IItemBuyer> For(PurchaseType type) const;
};

// The home start's first shop step: registers every listed item over its saved entry, group by group.
// An id without configuration or an item of a group without an item kind is skipped with an error line; the
// rest is registered.
class PrepareShopCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<ShopConfigs> configs, std::shared_ptr<ShopSaver> saver,
              std::shared_ptr<ItemFactory> factory, std::shared_ptr<IShop> shop, std::shared_ptr<MoneyItemBuyer> money,
              std::shared_ptr<AdItemBuyer> ad, std::shared_ptr<DefaultItemBuyer> free) {
    configs_ = std::move(configs);
    saver_ = std::move(saver);
    factory_ = std::move(factory);
    shop_ = std::move(shop);
    buyers_ = {std::move(money), std::move(ad), std::move(free)};
  }
  engine::Task<void> Execute() override;

 private:
  void TryRegister(const std::string& id, ShopGroup group);

  std::shared_ptr<ShopConfigs> configs_;
  std::shared_ptr<ShopSaver> saver_;
  std::shared_ptr<ItemFactory> factory_;
  std::shared_ptr<IShop> shop_;
  ShopBuyers buyers_;
};

// Saves the shop record after an item change; the save system writes the saves of a frame once.
class UpdateShopSavesCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<ShopSaver> saver) { saver_ = std::move(saver); }
  engine::Task<void> Execute() override {
    saver_->Save();
    co_return;
  }

 private:
  std::shared_ptr<ShopSaver> saver_;
};

}  // namespace Game::Shop
