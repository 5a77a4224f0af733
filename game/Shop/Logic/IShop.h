#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "game/Shop/Logic/IItemBuyer.h"
#include "game/Shop/Logic/IShopItem.h"

namespace Game::Shop {

// The one registry of shop items: purchases, gifts and the applied item of each group.
class IShop {
 public:
  virtual ~IShop() = default;

  virtual const std::vector<std::shared_ptr<IShopItem>>& Items() const = 0;
  virtual std::vector<std::shared_ptr<IShopItem>> GetItemsOfGroup(ShopGroup shopGroup) const = 0;
  virtual void RegisterItem(std::shared_ptr<IShopItem> shopItem, std::shared_ptr<IItemBuyer> buyer) = 0;
  // The first item with the id, case ignored; none logs a warning.
  virtual std::shared_ptr<IShopItem> GetItem(std::string_view id) const = 0;
  virtual std::shared_ptr<IShopItem> GetAppliedItem(ShopGroup shopGroup) const = 0;
  // Nothing changes for an id without an item or an item of another group.
  virtual void ApplyItem(std::string_view id, ShopGroup shopGroup) = 0;
  // The buyer registered under exactly this id.
  virtual std::shared_ptr<IItemBuyer> GetBuyerFor(std::string_view id) const = 0;
  virtual bool CanBuy(const std::shared_ptr<IShopItem>& shopItem, std::string_view placement) const = 0;
  virtual bool CanBuy(std::string_view shopItemId, std::string_view placement) const = 0;
  virtual engine::Task<bool> TryBuy(std::string id, BuyingSource buyingSource, std::string placement) = 0;
  // A random or the first not-bought item of the group becomes bought and applied; std::logic_error when
  // every item of the group is bought.
  virtual void GiftItem(ShopGroup shopGroup) = 0;

  // The item as its kind; none when no item has the id, std::logic_error for another kind.
  template <class TItem>
  std::shared_ptr<TItem> GetItem(std::string_view id) const {
    auto item = GetItem(id);
    if (!item) return nullptr;
    auto kind = std::dynamic_pointer_cast<TItem>(item);
    if (!kind) throw std::logic_error("the shop item " + std::string(id) + " is of another kind");
    return kind;
  }
  template <class TBuyer>
  std::shared_ptr<TBuyer> GetBuyerFor(std::string_view id) const {
    return std::dynamic_pointer_cast<TBuyer>(GetBuyerFor(id));
  }
};

}  // namespace Game::Shop
