/*
 * Draws one shop cell with its preview pictures and turns its clicks into signals on the
 * SignalBus. Init stores the item, fills the preview, texts and buy buttons, and ends in
 * UpdateView, which can run again when the item's state changes. A cell bought with a rewarded ad
 * also follows ad availability and holds that subscription in availability_ until OnDestroy. The
 * previews look up sprites by item id in injected settings and leave the pictures alone where no
 * skin data fits.
 */
#include "game/Shop/Views/ShopItemView.h"

#include "ads/Advertiser/AdSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/Scripts/Utils/StringExtensions.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

namespace {

// A part the template leaves out is a null pointer, so callers pass parts here without checking
// them.
void SetShopPartActive(engine::GameObject* part, bool active) {
  if (part != nullptr) part->SetActive(active);
}

}  // namespace

void ShopItemPreview::UpdateView(std::string_view itemId) {
  if (!iconSettings_) return;
  const std::string sprite = iconSettings_->GetSpriteFor(itemId, IconType::ShopSmallEnabled);
  for (engine::Image* icon : icons_) icon->SetSprite(sprite);
}

void SortCubesShopItemPreview::UpdateView(std::string_view itemId) {
  ShopItemPreview::UpdateView(itemId);
  const SortCubesShopItemSettings* entry = cubes_ ? cubes_->GetItem(itemId) : nullptr;
  // A count of zero would divide by zero below, and a negative one would turn into a huge unsigned
  // number.
  if (entry == nullptr || skinsCount_ <= 0) return;
  const std::vector<std::string>& sprites = entry->GetSkinData().Sprites;
  // A skin with fewer sprites than the preview shows leaves the template's pictures.
  if (sprites.size() < static_cast<std::size_t>(skinsCount_)) return;
  const std::size_t count = static_cast<std::size_t>(skinsCount_);
  // Integer division drops the incomplete group: 10 images with a count of 4 give 10 / 4 * 4 = 8,
  // so images 0 to 7 show sprites 0 to 3 twice and the last two stay untouched.
  const std::size_t filled = images_.size() / count * count;
  for (std::size_t i = 0; i < filled; ++i) images_[i]->SetSprite(sprites[i % count]);
}

namespace {

void ShowShapesFigureSprite(const std::vector<std::string>& sprites, int index,
                            const std::vector<engine::Image*>& images) {
  // With the default indexes 5 and 4, a skin of five sprites changes only the second figure, since
  // 5 is past its end.
  if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return;
  for (engine::Image* image : images) image->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

}  // namespace

void ShapesBlocksShopItemPreview::UpdateView(std::string_view itemId) {
  ShopItemPreview::UpdateView(itemId);
  const ShapesBlocksShopItemSettings* entry = blocks_ ? blocks_->GetItem(itemId) : nullptr;
  if (entry == nullptr) return;
  const std::vector<std::string>& sprites = entry->GetSkinData().Sprites;
  ShowShapesFigureSprite(sprites, figures_.firstFigureSpriteIndex, figures_.firstFigureImages);
  ShowShapesFigureSprite(sprites, figures_.secondFigureSpriteIndex, figures_.secondFigureImages);
}

void ShopItemView::Init(std::shared_ptr<IShopItem> item, const std::string& lockedText, std::int32_t price,
                        PurchaseType type) {
  item_ = std::move(item);
  if (parts_.preview != nullptr) parts_.preview->UpdateView(item_->Id());
  if (parts_.unlockConditionText != nullptr) parts_.unlockConditionText->SetText(lockedText);
  if (parts_.priceText != nullptr) parts_.priceText->SetText(std::to_string(price));
  SetShopPartActive(parts_.moneyBuyButton, type == PurchaseType::Coins && price > 0);
  SetShopPartActive(parts_.adBuyButton, type == PurchaseType::Rewarded);
  // Hidden before FollowAdReadiness runs, since that call shows it again when no ad is ready.
  SetShopPartActive(parts_.noConnectionText, false);
  UpdateView();
  if (type == PurchaseType::Rewarded && !item_->IsBought()) FollowAdReadiness();
}

void ShopItemView::UpdateView() {
  if (!item_) return;
  const bool unlocked = item_->IsUnlocked();
  SetShopPartActive(parts_.lockedView, !unlocked);
  SetShopPartActive(parts_.unlockedView, unlocked);
  SetShopPartActive(parts_.readyToBuyContainer, item_->IsOpenedToBuy());
  SetShopPartActive(parts_.closedContainer, !item_->IsOpenedToBuy());
  SetShopPartActive(parts_.appliedView, item_->IsApplied());
  SetShopPartActive(parts_.defaultView, !item_->IsApplied());
  // A refresh puts the outline back on the applied item, so one that Select gave to an unapplied
  // item is lost here.
  SetSelection(item_->IsApplied());
}

void ShopItemView::Select(bool sendAnalytics) {
  if (!item_ || !item_->IsOpenedToBuy()) return;
  // The flag decides whether the signal goes out at all; with false the cell is only outlined.
  if (sendAnalytics) signals_->Fire(ShopItemSelected{item_->Id(), item_->ShopGroup(), item_->CanBeApplied()});
  SetSelection(true);
}

void ShopItemView::SetSelection(bool selected) { SetShopPartActive(parts_.selectionOutline, selected); }

bool ShopItemView::IsItem(std::string_view id) const {
  return item_ && Corvath::Utils::StringExtensions::EqualsIgnoreCase(item_->Id(), id);
}

void ShopItemView::TryBuy() {
  if (item_) signals_->Fire(TryBuyShopItem{item_->Id(), item_->ShopGroup()});
}

void ShopItemView::FollowAdReadiness() {
  ShowAdReadiness(advertiser_ != nullptr && advertiser_->IsRewardedAdReady());
  if (!signals_->IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) return;
  // The callback holds a raw this, so the subscription must not outlive the cell; OnDestroy drops
  // it by clearing availability_.
  availability_ = signals_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
      [this](const Corvath::Ads::RewardedAdAvailabilityChanged& changed) { ShowAdReadiness(changed.IsAvailable); });
}

void ShopItemView::ShowAdReadiness(bool ready) {
  if (parts_.adBuyButton != nullptr) {
    if (auto* button = parts_.adBuyButton->GetComponent<engine::Button>()) button->SetInteractable(ready);
  }
  SetShopPartActive(parts_.noConnectionText, !ready);
}

void ShopDebugMiniPanel::UnlockAllSkins() {
  for (const auto& item : shop_->Items()) {
    item->OpenToBuy();
    item->Buy(1, false, true);
  }
}

}  // namespace Game::Shop
