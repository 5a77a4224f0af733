/*
 * Keeps the registered items and their buyers and runs purchases, gifts and skin changes on them.
 * A purchase passes the item's state checks, lets the buyer take the payment, then marks the item
 * bought and fires signals. A gift skips the buyer and also applies the item. Lookups of items
 * ignore case while lookups of buyers do not, which matters wherever an id comes from outside.
 */
#include "game/Shop/Logic/Shop.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "framework/Scripts/Utils/StringExtensions.h"
#include "game/Shop/Logic/ItemPurchaseDataProvider.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

namespace {
const engine::Logger kLog{"Shop"};
}  // namespace

std::vector<std::shared_ptr<IShopItem>> Shop::GetItemsOfGroup(ShopGroup shopGroup) const {
  std::vector<std::shared_ptr<IShopItem>> group;
  std::copy_if(items_.begin(), items_.end(), std::back_inserter(group),
               [shopGroup](const auto& item) { return item->ShopGroup() == shopGroup; });
  return group;
}

void Shop::RegisterItem(std::shared_ptr<IShopItem> shopItem, std::shared_ptr<IItemBuyer> buyer) {
  // The id is read before the item is moved from, so these two lines must keep their order.
  // Registering an id again replaces its buyer, while FindItem still returns the item added first.
  buyers_.insert_or_assign(shopItem->Id(), std::move(buyer));
  items_.push_back(std::move(shopItem));
}

// Silent on a miss, so that GetItem and TryBuy can each log their own message.
std::shared_ptr<IShopItem> Shop::FindItem(std::string_view id) const {
  const auto found = std::find_if(items_.begin(), items_.end(), [id](const auto& item) {
    return Corvath::Utils::StringExtensions::EqualsIgnoreCase(item->Id(), id);
  });
  return found == items_.end() ? nullptr : *found;
}

std::shared_ptr<IShopItem> Shop::GetItem(std::string_view id) const {
  auto item = FindItem(id);
  if (!item) kLog.Warning("Try get unregistered item with id: " + std::string(id));
  return item;
}

std::shared_ptr<IShopItem> Shop::GetAppliedItem(ShopGroup shopGroup) const {
  const auto found = std::find_if(items_.begin(), items_.end(), [shopGroup](const auto& item) {
    return item->ShopGroup() == shopGroup && item->IsApplied();
  });
  return found == items_.end() ? nullptr : *found;
}

// The item is found first: a wrong id or group must not leave the group without its applied skin.
void Shop::ApplyItem(std::string_view id, ShopGroup shopGroup) {
  const auto item = GetItem(id);
  if (!item) return;
  if (item->ShopGroup() != shopGroup) {
    kLog.Warning("Try apply item " + item->Id() + " of group " + std::string(engine::EnumToName(item->ShopGroup())) +
                 " as " + std::string(engine::EnumToName(shopGroup)));
    return;
  }
  // The old item is unapplied first; after Apply, the search by group could return the new item
  // instead. Reapplying the current item simply turns it off and on.
  if (const auto applied = GetAppliedItem(shopGroup)) applied->Unapply();
  item->Apply();
}

std::shared_ptr<IItemBuyer> Shop::GetBuyerFor(std::string_view id) const {
  const auto found = buyers_.find(id);
  return found == buyers_.end() ? nullptr : found->second;
}

bool Shop::CanBuy(const std::shared_ptr<IShopItem>& shopItem, std::string_view) const {
  // A null item, as the id overload passes for an unknown id, is simply not buyable. The buyer is
  // asked last, once the item is known to be open and unbought.
  if (!shopItem || shopItem->IsBought() || !shopItem->IsOpenedToBuy()) return false;
  const auto buyer = GetBuyerFor(shopItem->Id());
  return buyer && buyer->CanBuy(*shopItem);
}

bool Shop::CanBuy(std::string_view shopItemId, std::string_view placement) const {
  return CanBuy(GetItem(shopItemId), placement);
}

// The strings are taken by value because the coroutine may suspend during payment, and references
// to a caller's temporaries could dangle by then.
engine::Task<bool> Shop::TryBuy(std::string id, BuyingSource buyingSource, std::string placement) {
  const std::shared_ptr<IShopItem> item = FindItem(id);
  if (!item) {
    kLog.Warning("Try buy unregistered item with id: " + id);
    co_return false;
  }
  // A missing, closed or already bought item ends with a warning alone. ShopItemFailedToBuy is
  // fired just for a missing buyer or a failed payment.
  if (!item->IsOpenedToBuy()) {
    kLog.Warning("Try buy closed item with id: " + id);
    co_return false;
  }
  if (item->IsBought()) {
    kLog.Warning("Try buy expired item with id: " + id);
    co_return false;
  }
  // Buyers are kept under the exact registered id; another spelling finds the item but cannot pay for it.
  const std::shared_ptr<IItemBuyer> buyer = GetBuyerFor(id);
  if (!buyer) {
    kLog.Warning("No buyer for item with id: " + id);
    FailToBuy(id, *item, buyingSource);
    co_return false;
  }
  // Must precede the buyer's TryBuy, which may read the placement. "Main" and "cube_coins" give
  // "Main_cube_coins".
  buyer->SetPlacement(placement + "_" + id);
  const bool paid = co_await buyer->TryBuy(*item);
  if (!paid) {
    FailToBuy(id, *item, buyingSource);
    co_return false;
  }
  // A purchase always counts as bought, even for a coin item priced 0.
  std::int32_t price = 0;
  ItemPurchaseDataProvider::TryGetCoinPrice(*item, price);
  // Buy ignores payments of 0 or less, so items without a coin price, such as ad items, are
  // recorded with 1, while a price of 250 stays 250. The item is not applied here;
  // ShopItemSelected follows instead.
  item->Buy(std::max(price, 1), false, true);
  signals_->Fire(ShopItemBought{id, item->ShopGroup(), buyingSource});
  signals_->Fire(ShopItemSelected{id, item->ShopGroup(), true});
  co_return true;
}

void Shop::FailToBuy(const std::string& id, const IShopItem& item, BuyingSource buyingSource) {
  signals_->Fire(ShopItemFailedToBuy{id, buyingSource, item.PurchaseType()});
}

void Shop::GiftItem(ShopGroup shopGroup) {
  std::vector<std::shared_ptr<IShopItem>> candidates = GetItemsOfGroup(shopGroup);
  // Closed items stay among the candidates, which is why the chosen one is opened below.
  std::erase_if(candidates, [](const auto& item) { return item->IsBought(); });
  if (candidates.empty()) {
    throw std::logic_error("no shop item of " + std::string(engine::EnumToName(shopGroup)) + " left to gift");
  }
  // With three candidates the draw gives 0, 1 or 2. When randomising is off, the first in
  // registration order is taken and the shared generator is not advanced.
  const std::size_t index =
      configs_->GeneralConfig.RandomizeGiftDrops
          ? static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))
          : 0;
  const std::shared_ptr<IShopItem> item = candidates[index];
  item->OpenToBuy();
  // A payment of 1 is enough to count as bought, and no buyer is involved. Applying is left to
  // ApplyItem, which also unapplies the group's previous item.
  item->Buy(1, false, true);
  signals_->Fire(ShopItemBought{item->Id(), item->ShopGroup(), BuyingSource::Gift});
  ApplyItem(item->Id(), item->ShopGroup());
  // Written last, so code running during the steps above still reads the previous gift.
  lastGifted_ = {item->ShopGroup(), item->Id()};
}

}  // namespace Game::Shop
