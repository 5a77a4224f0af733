#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Shop/Logic/IItemPurchaseDataProvider.h"
#include "game/Shop/Logic/IShop.h"

namespace Game::Shop {

// A button under the shop's grid that buys the item selected last. A tab switch hides it until the next
// selection; each selection shows or hides it by the subclass's rule.
class ShopBuyButton : public engine::Component {
 public:
  void Inject(std::shared_ptr<IShop> shop, std::shared_ptr<engine::SignalBus> signals) {
    shop_ = std::move(shop);
    signals_ = std::move(signals);
  }
  // The button's click: buys the target when the shop can; a purchase made hides the button.
  engine::Task<void> TryBuy();
  void Show() { GetGameObject().SetActive(true); }
  void Hide() { GetGameObject().SetActive(false); }
  const std::string& TargetItem() const { return targetItem_; }

  virtual Game::Shop::BuyingSource BuyingSource() const = 0;
  virtual std::string Placement() const = 0;
  virtual void UpdateView() = 0;

 protected:
  void Start() override;
  void OnDestroy() override;
  const std::shared_ptr<IShop>& Shop() const { return shop_; }
  engine::SignalBus& Signals() const { return *signals_; }
  void SetTargetItem(std::string id) { targetItem_ = std::move(id); }

 private:
  std::shared_ptr<IShop> shop_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::string targetItem_;
  engine::Subscription tabSwitched_;
  engine::Subscription selected_;
};

// Buys the selected rewarded item with an ad; shown while it is not bought, usable while an ad is ready.
class AdShopBuyButton final : public ShopBuyButton {
 public:
  void Inject(std::shared_ptr<IShop> shop, std::shared_ptr<engine::SignalBus> signals,
              std::shared_ptr<IItemPurchaseDataProvider> prices,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers) {
    ShopBuyButton::Inject(std::move(shop), std::move(signals));
    prices_ = std::move(prices);
    advertiser_ = advertisers.empty() ? nullptr : advertisers.front();
  }
  void SetParts(engine::Button* button, engine::GameObject* noConnection, Game::Shop::BuyingSource source) {
    button_ = button;
    noConnection_ = noConnection;
    buyingSource_ = source;
  }
  Game::Shop::BuyingSource BuyingSource() const override { return buyingSource_; }
  std::string Placement() const override { return "ShopRw"; }
  void UpdateView() override;

 protected:
  void OnDestroy() override;

 private:
  void ShowAdReadiness(bool ready);

  std::shared_ptr<IItemPurchaseDataProvider> prices_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  engine::Button* button_ = nullptr;
  engine::GameObject* noConnection_ = nullptr;
  Game::Shop::BuyingSource buyingSource_ = Game::Shop::BuyingSource::Shop;
  engine::Subscription availability_;
  bool followingAds_ = false;
};

// Buys the selected item with coins; shown with its price while it is not bought and costs something.
class MoneyShopBuyButton final : public ShopBuyButton {
 public:
  void Inject(std::shared_ptr<IShop> shop, std::shared_ptr<engine::SignalBus> signals,
              std::shared_ptr<IItemPurchaseDataProvider> prices) {
    ShopBuyButton::Inject(std::move(shop), std::move(signals));
    prices_ = std::move(prices);
  }
  void SetParts(engine::Text* priceText, Game::Shop::BuyingSource source) {
    priceText_ = priceText;
    buyingSource_ = source;
  }
  Game::Shop::BuyingSource BuyingSource() const override { return buyingSource_; }
  std::string Placement() const override { return "ShopMoney"; }
  void UpdateView() override;

 private:
  std::shared_ptr<IItemPurchaseDataProvider> prices_;
  engine::Text* priceText_ = nullptr;
  Game::Shop::BuyingSource buyingSource_ = Game::Shop::BuyingSource::Shop;
};

}  // namespace Game::Shop
