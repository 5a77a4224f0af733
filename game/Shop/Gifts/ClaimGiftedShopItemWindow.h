/*
 * Declares the window that offers a box-gifted item, its ad button and the parts it is laid out
 * with. The window hands its item id to the button and afterwards learns the result only through
 * the shop's bought and failed signals, matched against the same id. Inject and SetParts have to
 * come before Start, which uses the collaborators and parts.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/GiftBox/GiftSources.h"
#include "game/Shared/RateUs/RateUsBlockingWindow.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/Shop/BottleSkinGift/BottleSkinGiftProgressTracker.h"
#include "game/Shop/Logic/IItemPurchaseDataProvider.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Logic/ShopSignals.h"
#include "game/Shop/Saves/ShopSaver.h"
#include "game/Shop/Views/ShopBuyButtons.h"
#include "game/Shop/Views/ShopViewFactories.h"

namespace Game::Shop {

// The claim window's button: takes its one item with a rewarded ad. It follows neither the shop's tabs nor
// its selection, and stays shown.
class ClaimWindowAdBuyButton final : public ShopBuyButton {
 public:
  void SetBuyingSource(Game::Shop::BuyingSource source) { buyingSource_ = source; }
  // The claim window calls this from Start, once the gifted item is known.
  void Init(const std::string& itemId) { SetTargetItem(itemId); }
  Game::Shop::BuyingSource BuyingSource() const override { return buyingSource_; }
  std::string Placement() const override { return "ShopItemRw"; }
  void UpdateView() override {}

 protected:
  // Both lifecycle overrides are empty, so the base button's own versions do not run for this one.
  void Start() override {}
  void OnDestroy() override {}

 private:
  Game::Shop::BuyingSource buyingSource_ = Game::Shop::BuyingSource::Gift;
};

// Non-owning pointers into the window's layout. A null part is tolerated: the animation or the
// button setup is skipped, and the preview falls back to the window's transform.
struct ClaimGiftedShopItemParts {
  WindowOpeningAnimation* openingAnimation = nullptr;
  ClaimWindowAdBuyButton* claimButton = nullptr;
  engine::Transform* itemContainer = nullptr;
};

// Offers the item the last box gift opened: a rewarded ad takes and applies it, a decline leaves it open
// for purchase in the shop. The first answer ever opens one of the shop's main tutorials.
class ClaimGiftedShopItemWindow final : public Corvath::Ui::Window, public RateUsBlockingWindow {
 public:
  // Apart from the advertiser, the collaborators are used without null checks, so they must be
  // present.
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> ads,
              std::shared_ptr<IItemPurchaseDataProvider> prices, std::shared_ptr<Corvath::Ui::UiBuilder> builder,
              std::shared_ptr<IShop> shop, std::shared_ptr<ShopSaver> saver,
              std::shared_ptr<IShopBoxGiftProvider> gifts, std::shared_ptr<ItemPreviewFactory> previews,
              std::shared_ptr<BottleSkinGiftSaver> bottleSkins, std::shared_ptr<BottleSkinGiftProgressTracker> progress);
  void SetParts(ClaimGiftedShopItemParts parts) { parts_ = parts; }
  void UpdatePreview(ShopGroup shopGroup, std::string_view itemId);
  // Does nothing while the window has no item.
  void Decline();
  // Empty until Start has found the gifted item, and it stays empty when there is none.
  const std::string& ItemId() const { return itemId_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBought(const ShopItemBought& bought);
  void OnFailed(const ShopItemFailedToBuy& failed);
  // Ignores letter case.
  bool IsOwnItem(std::string_view id) const;
  template <class Tutorial>
  void OpenMainTutorial();
  void Answered();

  std::shared_ptr<engine::SignalBus> signals_;
  // Null when no advertiser was injected.
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<IItemPurchaseDataProvider> prices_;
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::shared_ptr<IShop> shop_;
  std::shared_ptr<ShopSaver> saver_;
  std::shared_ptr<IShopBoxGiftProvider> gifts_;
  std::shared_ptr<ItemPreviewFactory> previews_;
  std::shared_ptr<BottleSkinGiftSaver> bottleSkins_;
  std::shared_ptr<BottleSkinGiftProgressTracker> progress_;
  ClaimGiftedShopItemParts parts_;
  std::string itemId_;
  // Both subscriptions are held from Start until the first answer or the window's destruction,
  // whichever comes first.
  engine::Subscription bought_;
  engine::Subscription failed_;
};

}  // namespace Game::Shop
