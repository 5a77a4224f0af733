/*
 * Runs the window that offers the item opened by the last box gift. Start looks the gift up, fills
 * the button and the preview, and then listens on the signal bus for the outcome. Claim and
 * decline both come back as shop signals: a purchase of the item ends in OnBought, a decline or a
 * failed purchase in OnFailed. Both handlers drop the subscriptions first, open a main tutorial if
 * none was passed yet, and close the window.
 */
#include "game/Shop/Gifts/ClaimGiftedShopItemWindow.h"

#include "engine/core/Log.h"
#include "framework/Scripts/Utils/StringExtensions.h"
#include "game/Shop/Tutorial/ShopMainTutorialView.h"

namespace Game::Shop {

namespace {
const engine::Logger kClaimLog{"Shop"};
}  // namespace

void ClaimGiftedShopItemWindow::Inject(std::shared_ptr<engine::SignalBus> signals,
                                       std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> ads,
                                       std::shared_ptr<IItemPurchaseDataProvider> prices,
                                       std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<IShop> shop,
                                       std::shared_ptr<ShopSaver> saver, std::shared_ptr<IShopBoxGiftProvider> gifts,
                                       std::shared_ptr<ItemPreviewFactory> previews,
                                       std::shared_ptr<BottleSkinGiftSaver> bottleSkins,
                                       std::shared_ptr<BottleSkinGiftProgressTracker> progress) {
  signals_ = std::move(signals);
  // Only the first advertiser is used; with an empty list the pointer stays null, which Start
  // checks before hiding the banner.
  advertiser_ = ads.empty() ? nullptr : ads.front();
  prices_ = std::move(prices);
  builder_ = std::move(builder);
  shop_ = std::move(shop);
  saver_ = std::move(saver);
  gifts_ = std::move(gifts);
  previews_ = std::move(previews);
  bottleSkins_ = std::move(bottleSkins);
  progress_ = std::move(progress);
}

void ClaimGiftedShopItemWindow::UpdatePreview(ShopGroup shopGroup, std::string_view itemId) {
  // Without a container part the preview hangs directly under the window's own transform.
  previews_->Create(shopGroup, itemId, parts_.itemContainer != nullptr ? parts_.itemContainer : &GetTransform());
}

void ClaimGiftedShopItemWindow::Start() {
  if (advertiser_) advertiser_->HideMrec();
  kClaimLog.Info("ClaimGiftedShopItemWindow start.");
  // No last gift and a null item from the shop end the same way: the window closes before it
  // subscribes, and itemId_ stays empty.
  const std::shared_ptr<IShopItem> item = gifts_->LastGift() ? shop_->GetItem(*gifts_->LastGift()) : nullptr;
  if (!item) {
    Close();
    return;
  }
  // Whatever this gift's answer, the bottle-skin gift counts up to the rank reached.
  bottleSkins_->SaveGiftedSkinsCounter(progress_->GetCurrRank());
  // Set before the subscriptions, because IsOwnItem compares incoming ids with it.
  itemId_ = item->Id();
  if (parts_.claimButton != nullptr) parts_.claimButton->Init(itemId_);
  UpdatePreview(item->ShopGroup(), itemId_);
  bought_ = signals_->Subscribe<ShopItemBought>([this](const ShopItemBought& bought) { OnBought(bought); });
  failed_ = signals_->Subscribe<ShopItemFailedToBuy>([this](const ShopItemFailedToBuy& failed) { OnFailed(failed); });
  if (parts_.openingAnimation != nullptr) parts_.openingAnimation->Play();
}

void ClaimGiftedShopItemWindow::Decline() {
  if (itemId_.empty()) return;
  // The window does not close here. The signal comes back through failed_ to OnFailed, so a
  // decline takes the same path as a failed ad.
  signals_->Fire(ShopItemFailedToBuy{itemId_, BuyingSource::Gift, prices_->GetPurchaseType(itemId_)});
}

// Only the window's own item answers it: another purchase or failure meanwhile is no claim and no decline.
bool ClaimGiftedShopItemWindow::IsOwnItem(std::string_view id) const {
  return Corvath::Utils::StringExtensions::EqualsIgnoreCase(id, itemId_);
}

void ClaimGiftedShopItemWindow::OnBought(const ShopItemBought& bought) {
  if (!IsOwnItem(bought.Id)) return;
  // Unsubscribing comes first, so signals raised by the tutorial or by ApplyItem cannot answer a
  // second time.
  Answered();
  OpenMainTutorial<FirstShopMainTutorialWindow>();
  shop_->ApplyItem(bought.Id, bought.ShopGroup);
  Close();
}

// A decline, or a claim that failed (an ad not watched): the item stays open for purchase.
void ClaimGiftedShopItemWindow::OnFailed(const ShopItemFailedToBuy& failed) {
  if (!IsOwnItem(failed.Id)) return;
  Answered();
  OpenMainTutorial<SecondShopMainTutorialWindow>();
  Close();
}

template <class Tutorial>
void ClaimGiftedShopItemWindow::OpenMainTutorial() {
  // The flag is only read here; this window never sets it.
  if (saver_->IsMainTutorialPassed()) return;
  builder_->CreateWindow<Tutorial>(Corvath::Ui::UiRootType::Local);
}

// The first answer is the only one.
void ClaimGiftedShopItemWindow::Answered() {
  bought_ = {};
  failed_ = {};
}

// The handlers capture this, so they must not outlive the window. After an answer the handles are
// already empty and this changes nothing.
void ClaimGiftedShopItemWindow::OnDestroy() { Answered(); }

}  // namespace Game::Shop
