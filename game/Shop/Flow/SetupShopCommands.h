#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shop/Logic/IShop.h"

namespace Game::Shop {

// The shop flow's subscriptions made at the home start; they last as long as the container.
class ShopFlowSubscriptions {
 public:
  void Add(engine::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

 private:
  std::vector<engine::Subscription> subscriptions_;
};

// Buys what a cell asks for (TryBuyShopItem) through the shop, as a purchase of the shop at placement "Shop";
// nothing waits for the purchase.
class SetupBuyShopItemCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IShop> shop,
              std::shared_ptr<ShopFlowSubscriptions> subscriptions) {
    signals_ = std::move(signals);
    shop_ = std::move(shop);
    subscriptions_ = std::move(subscriptions);
  }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<IShop> shop_;
  std::shared_ptr<ShopFlowSubscriptions> subscriptions_;
};

// Shows every item bought in the shop, and every item a gift asks to show (OpenReceivedItemPreviewWindow), in
// the received-item window of the global root.
class SetupClaimBoughtItemCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<Corvath::Ui::UiBuilder> windows,
              std::shared_ptr<ShopFlowSubscriptions> subscriptions) {
    signals_ = std::move(signals);
    windows_ = std::move(windows);
    subscriptions_ = std::move(subscriptions);
  }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<ShopFlowSubscriptions> subscriptions_;
};

}  // namespace Game::Shop
