#pragma once

#include <string>

#include "engine/async/Task.h"
#include "game/Shop/Logic/IShopItem.h"

namespace Game::Shop {

// Decides whether an item can be paid and takes the payment. The shop sets Placement before each purchase.
class IItemBuyer {
 public:
  virtual ~IItemBuyer() = default;
  virtual const std::string& Placement() const = 0;
  virtual void SetPlacement(std::string placement) = 0;
  virtual bool CanBuy(const IShopItem& shopItem) = 0;
  virtual engine::Task<bool> TryBuy(const IShopItem& shopItem) = 0;
};

// The placement kept by every buyer.
class ItemBuyer : public IItemBuyer {
 public:
  explicit ItemBuyer(std::string placement = {}) : placement_(std::move(placement)) {}
  const std::string& Placement() const override { return placement_; }
  void SetPlacement(std::string placement) override { placement_ = std::move(placement); }

 private:
  std::string placement_;
};

// Free items: always payable, paid at once.
class DefaultItemBuyer final : public ItemBuyer {
 public:
  bool CanBuy(const IShopItem&) override { return true; }
  engine::Task<bool> TryBuy(const IShopItem&) override { co_return true; }
};

}  // namespace Game::Shop
