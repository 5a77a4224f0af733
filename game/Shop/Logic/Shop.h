/*
 * Declares the shop that owns the item list and the buyer table and reports purchases through the
 * signal bus. Items and buyers are stored separately and joined by id, so RegisterItem has to run
 * before an item can be found, bought or gifted.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shop/Configs/ShopConfigs.h"
#include "game/Shop/Logic/IShop.h"

namespace Game::Shop {

class Shop final : public IShop {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<ShopConfigs>>;
  Shop(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<ShopConfigs> configs)
      : signals_(std::move(signals)), configs_(std::move(configs)) {}

  // Returns the live list, not a copy: registering an item while iterating over it can invalidate
  // the iterators.
  const std::vector<std::shared_ptr<IShopItem>>& Items() const override { return items_; }
  std::vector<std::shared_ptr<IShopItem>> GetItemsOfGroup(ShopGroup shopGroup) const override;
  void RegisterItem(std::shared_ptr<IShopItem> shopItem, std::shared_ptr<IItemBuyer> buyer) override;
  using IShop::GetItem;
  // This override alone would hide the interface's templated GetItem, so the using-declaration
  // brings it back; GetBuyerFor needs the same.
  std::shared_ptr<IShopItem> GetItem(std::string_view id) const override;
  std::shared_ptr<IShopItem> GetAppliedItem(ShopGroup shopGroup) const override;
  void ApplyItem(std::string_view id, ShopGroup shopGroup) override;
  using IShop::GetBuyerFor;
  std::shared_ptr<IItemBuyer> GetBuyerFor(std::string_view id) const override;
  bool CanBuy(const std::shared_ptr<IShopItem>& shopItem, std::string_view placement) const override;
  bool CanBuy(std::string_view shopItemId, std::string_view placement) const override;
  engine::Task<bool> TryBuy(std::string id, BuyingSource buyingSource, std::string placement) override;
  void GiftItem(ShopGroup shopGroup) override;

  // The last gifted item, for its claim window.
  const std::pair<ShopGroup, std::optional<std::string>>& LastGiftedItem() const { return lastGifted_; }

 private:
  std::shared_ptr<IShopItem> FindItem(std::string_view id) const;
  void FailToBuy(const std::string& id, const IShopItem& item, BuyingSource buyingSource);

  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<ShopConfigs> configs_;
  // Kept in registration order, which decides the first match in searches and the gift when drops
  // are not randomised.
  std::vector<std::shared_ptr<IShopItem>> items_;
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, std::shared_ptr<IItemBuyer>, std::less<>> buyers_;
  // The group means nothing until the optional id is set by the first GiftItem.
  std::pair<ShopGroup, std::optional<std::string>> lastGifted_{ShopGroup::SortCubes, std::nullopt};
};

}  // namespace Game::Shop
