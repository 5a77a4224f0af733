/*
 * Keeps the shop's buy buttons in step with the item picked last. A selection signal stores the
 * item's id and calls the subclass's UpdateView, which checks the item and its purchase data to
 * show or hide the button. TryBuy later works on that stored id, and OnDestroy drops the
 * subscriptions.
 */
#include "game/Shop/Views/ShopBuyButtons.h"

#include "ads/Advertiser/AdSignals.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

void ShopBuyButton::Start() {
  tabSwitched_ = signals_->Subscribe<GroupTabSwitched>([self = engine::MakeWeak(this)] {
    if (self) self->Hide();
  });
  selected_ = signals_->Subscribe<ShopItemSelected>([self = engine::MakeWeak(this)](const ShopItemSelected& selected) {
    if (!self) return;
    self->targetItem_ = selected.Id;
    self->UpdateView();
  });
  // Nothing is selected yet, so the button waits hidden for the selection signal subscribed above.
  Hide();
}

engine::Task<void> ShopBuyButton::TryBuy() {
  if (targetItem_.empty() || !shop_->CanBuy(targetItem_, Placement())) co_return;
  // The component may be destroyed while the purchase is awaited, so afterwards it is reached only
  // through this weak reference.
  const engine::WeakRef<ShopBuyButton> self = engine::MakeWeak(this);
  const bool bought = co_await shop_->TryBuy(targetItem_, BuyingSource(), Placement());
  if (self && bought) self->Hide();
}

void ShopBuyButton::OnDestroy() {
  tabSwitched_ = {};
  selected_ = {};
}

void AdShopBuyButton::UpdateView() {
  const auto item = Shop()->GetItem(TargetItem());
  if (!item || item->IsBought() || prices_->GetPurchaseType(TargetItem()) != PurchaseType::Rewarded) {
    Hide();
    return;
  }
  Show();
  ShowAdReadiness(advertiser_ != nullptr && advertiser_->IsRewardedAdReady());
  // UpdateView runs on each selection; the flag keeps that from adding a subscription every time.
  if (followingAds_ || !Signals().IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) return;
  followingAds_ = true;
  availability_ = Signals().Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
      [self = engine::MakeWeak(this)](const Corvath::Ads::RewardedAdAvailabilityChanged& changed) {
        if (self) self->ShowAdReadiness(changed.IsAvailable);
      });
}

void AdShopBuyButton::ShowAdReadiness(bool ready) {
  if (button_ != nullptr) button_->SetInteractable(ready);
  if (noConnection_ != nullptr) noConnection_->SetActive(!ready);
}

void AdShopBuyButton::OnDestroy() {
  ShopBuyButton::OnDestroy();
  availability_ = {};
}

void MoneyShopBuyButton::UpdateView() {
  const auto item = Shop()->GetItem(TargetItem());
  std::int32_t price = 0;
  // `price` counts only once TryGetPrice has succeeded, and 0 or less hides the button.
  if (!item || item->IsBought() || !prices_->TryGetPrice(TargetItem(), price) || price <= 0) {
    Hide();
    return;
  }
  if (priceText_ != nullptr) priceText_->SetText(std::to_string(price));
  Show();
}

}  // namespace Game::Shop
