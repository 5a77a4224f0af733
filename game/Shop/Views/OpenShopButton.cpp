/*
 * Decides whether a shop button shows and reacts, and whether the shop has items the player has
 * not been told of. On enable the button first checks that the shop is reached, and only then
 * derives its interactivity from the items.
 */
#include "game/Shop/Views/OpenShopButton.h"

#include <algorithm>

#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

void OpenShopButton::OnEnable() {
  if (!IsShopReached()) {
    GetGameObject().SetActive(false);
    return;
  }
  UpdateInteractivity(IsInteractable());
}

bool OpenShopButton::IsShopReached() const {
  if (!configs_ || !levels_ || !configs_->GeneralConfig.IsShopEnabled) return false;
  const std::int32_t minLevel = configs_->GeneralConfig.MinLevel;
  // Either mode is enough: with a MinLevel of 5, level 5 in one and level 1 in the other pass.
  return levels_->CurrentMordaneLevelNumber().Get() >= minLevel || levels_->CurrentSortLevelNumber().Get() >= minLevel;
}

bool OpenShopButton::IsInteractable() const {
  if (!shop_) return false;
  const auto& items = shop_->Items();
  return std::any_of(items.begin(), items.end(), [](const std::shared_ptr<IShopItem>& item) {
    // Default items do not count, so a shop with nothing else open or bought leaves the button
    // inert.
    return !item->IsDefault() && (item->IsOpenedToBuy() || item->IsBought());
  });
}

void OpenShopButton::UpdateInteractivity(bool isInteractable) {
  if (button_ != nullptr) button_->SetInteractable(isInteractable);
}

void OpenShopButton::OpenShop() { signals_->Fire(OpenShopWindow{placement_}); }

void CoinsPanelOpenShopButton::OnEnable() {
  if (text_ != nullptr) textColor_ = text_->GetColor();
  OpenShopButton::OnEnable();
}

void CoinsPanelOpenShopButton::UpdateInteractivity(bool isInteractable) {
  OpenShopButton::UpdateInteractivity(isInteractable);
  if (plusImage_ != nullptr) plusImage_->GetGameObject().SetActive(isInteractable);
  if (text_ == nullptr) return;
  // Without a button there is no disabled colour to borrow, so the text keeps its own in both
  // states.
  const engine::Color disabled = Button() != nullptr ? Button()->Colors().disabledColor : textColor_;
  text_->SetColor(isInteractable ? textColor_ : disabled);
}

void CoinsPanelOpenShopButton::SetShopAdditionalTutorialPassed() {
  if (Saver() && !Saver()->IsAdditionalTutorialPassed()) Saver()->SetAdditionalTutorialPassed();
}

// Asking has a side effect: the items found are saved as notified, so they do not count as new
// next time. The loop runs on after the first find, which lets one reminder cover them all.
bool ShopReminder::NeedToRemind() {
  if (!shop_ || !saver_) return false;
  bool anyNew = false;
  for (const auto& item : shop_->Items()) {
    if (!item->IsOpenedToBuy() || item->IsBought()) continue;
    const auto& notified = saver_->NotifiedItems();
    if (std::find(notified.begin(), notified.end(), item->Id()) != notified.end()) continue;
    saver_->SaveNotifiedItem(item->Id());
    anyNew = true;
  }
  return anyNew && configs_ && configs_->GeneralConfig.IsShopEnabled;
}

}  // namespace Game::Shop
