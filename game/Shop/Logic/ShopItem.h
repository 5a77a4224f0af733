/*
 * Joins a configuration entry and a saved entry into one item: identity, price and opening
 * condition come from the first, payment and flags from the second. Nothing is cached, so a getter
 * shows what the save record holds at that moment.
 */
#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "game/Shop/Configs/ShopConfigs.h"
#include "game/Shop/Logic/IShopItem.h"
#include "game/Shop/Saves/ShopSave.h"

namespace Game::Shop {

// An item over its configuration entry and its entry in the live shop record, both held by reference so
// that every change lands in the saved state at once. Each change fires ShopItemUpdated.
class ShopItem : public IShopItem {
 public:
  // Both entries must outlive the item. Loading replaces the saver's record, so items are to be
  // built after it; entries appended later do not move the one held here.
  ShopItem(const ItemData& config, ItemSave& save, Game::Shop::ShopGroup group,
           std::shared_ptr<engine::SignalBus> signals)
      : config_(config), save_(save), group_(group), signals_(std::move(signals)) {}

  const std::string& Id() const override { return config_.Id; }
  // The return type is fully qualified because the method hides the enum of the same name inside
  // the class.
  Game::Shop::ShopGroup ShopGroup() const override { return group_; }
  Game::Shop::OpenToBuyCondition OpenToBuyCondition() const override {
    return config_.OpenToBuyData.OpenToBuyCondition;
  }
  std::int32_t OpenToBuyTargetValue() const override { return config_.OpenToBuyData.TargetValue; }
  Game::Shop::PurchaseType PurchaseType() const override { return config_.PurchaseData.PurchaseType; }
  std::int32_t Price() const override { return config_.PurchaseData.Price; }
  bool IsDefault() const override { return config_.IsDefault; }
  // A free purchase therefore needs a payment of 1, since 0 would leave the item unbought.
  bool IsBought() const override { return save_.Payment > 0; }
  bool IsBoughtByDefault() const override { return save_.IsBoughtByDefault; }
  std::int32_t Payment() const override { return save_.Payment; }
  bool IsOpenedToBuy() const override { return save_.IsOpenedToBuy; }
  bool IsApplied() const override { return save_.IsAppliedByPlayer || save_.IsAppliedByDefault; }
  bool CanBeApplied() const override { return IsOpenedToBuy() && IsBought() && !IsApplied(); }

  void NotifyAboutUpdate() override;
  bool OpenToBuy() override;
  void CloseToBuy() override;
  void Buy(std::int32_t payment, bool apply, bool notifyAbout) override;
  void Return(bool notifyAbout) override;
  void Apply() override;
  void Unapply() override;

 private:
  const ItemData& config_;
  ItemSave& save_;
  Game::Shop::ShopGroup group_;
  std::shared_ptr<engine::SignalBus> signals_;
};

// The item kinds, one per group that sells items.
class SortCube final : public ShopItem {
  using ShopItem::ShopItem;
};
// Adds no behaviour. The separate type lets a typed lookup tell the kinds apart: asking for a
// SortCube under a bottle's id throws.
class SortBottle final : public ShopItem {
  using ShopItem::ShopItem;
};
class Background final : public ShopItem {
  using ShopItem::ShopItem;
};
class ShapesBlock final : public ShopItem {
  using ShopItem::ShopItem;
};
class SortBottleCap final : public ShopItem {
  using ShopItem::ShopItem;
};

}  // namespace Game::Shop
