#pragma once

#include <cstdint>
#include <string>

#include "game/Shop/Configs/ShopEnums.h"

namespace Game::Shop {

// One shop item: its configuration read through it and its saved state changed through it.
class IShopItem {
 public:
  virtual ~IShopItem() = default;

  virtual const std::string& Id() const = 0;
  virtual Game::Shop::ShopGroup ShopGroup() const = 0;
  virtual Game::Shop::OpenToBuyCondition OpenToBuyCondition() const = 0;
  virtual std::int32_t OpenToBuyTargetValue() const = 0;
  virtual Game::Shop::PurchaseType PurchaseType() const = 0;
  virtual std::int32_t Price() const = 0;
  virtual bool IsDefault() const = 0;
  virtual bool IsBought() const = 0;
  virtual bool IsBoughtByDefault() const = 0;
  virtual std::int32_t Payment() const = 0;
  virtual bool IsOpenedToBuy() const = 0;
  virtual bool IsUnlocked() const { return IsBought() && IsOpenedToBuy(); }
  virtual bool IsApplied() const = 0;
  virtual bool CanBeApplied() const = 0;

  virtual void NotifyAboutUpdate() = 0;
  // False when it was open already.
  virtual bool OpenToBuy() = 0;
  virtual void CloseToBuy() = 0;
  // A payment of 0 or less leaves the item unbought.
  virtual void Buy(std::int32_t payment, bool apply, bool notifyAbout) = 0;
  virtual void Return(bool notifyAbout) = 0;
  virtual void Apply() = 0;
  virtual void Unapply() = 0;
};

}  // namespace Game::Shop
