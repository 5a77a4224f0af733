#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdDisabler.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/Components/ConfettiEffectGUI.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Ads/AdsBackground.h"
#include "game/InAppPurchases/Factories/IapItemsFactory.h"
#include "game/InAppPurchases/Stores/IIapStore.h"
#include "game/Shared/IIapOfferWindow.h"
#include "game/Shared/InGamePlayerData.h"

namespace Game::InAppPurchases {

// The ids and prices the remove-ads views show: the product to buy (the discounted one while the discount
// rule holds) and the regular one.
class NoAdsPrices {
 public:
  NoAdsPrices(std::shared_ptr<IIapStore> store, std::shared_ptr<NoAdsInAppProduct> product)
      : store_(std::move(store)), product_(std::move(product)) {}
  bool IsDiscountActive() const { return product_->IsNoAdsDiscountActive(); }
  std::string NoAdsId() const { return product_->Id(); }
  std::string DefaultNoAdsId() const { return product_->DefaultId(); }
  // The store's metadata of the product, none when the store lacks it.
  std::optional<platform::store::ProductMetadata> Metadata(const std::string& id) const;

 private:
  std::shared_ptr<IIapStore> store_;
  std::shared_ptr<NoAdsInAppProduct> product_;
};

// The remove-ads offer. Opened by the level-start rule (counted) or by the ad panel's no-ads button; a
// purchase that removes the ads closes it. When the panel does not allow the offer now it closes at once
// and counts as never shown: it fires neither its opening nor its closing signals.
class NoAdsOfferWindow final : public Corvath::Ui::Window, public IIapOfferWindow {
 public:
  struct Parts {
    engine::RectTransform* icon = nullptr;
    Corvath::Ui::ConfettiEffectGUI* confetti = nullptr;
    engine::Text* textPrice = nullptr;
    engine::Text* textCurrPrice = nullptr;
    std::vector<engine::GameObject*> discountElements;
    float scaleInNoAdsDuration = 0.4f;
    std::vector<float> fromToPointsMoveInNoAds = {-120, 0};
  };
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<Ads::AdsBackgroundAdjuster> panel,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
              std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler, std::shared_ptr<IIapStore> store,
              std::shared_ptr<IIapItemsFactory> items,
              std::vector<std::shared_ptr<InGamePlayerData>> playerData);
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void SetOfferUsed() { isOfferUsed_ = true; }
  bool IsOfferUsed() const { return isOfferUsed_; }
  bool WasShown() const { return shown_; }

 protected:
  void Start() override;
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  void Animate();
  void ShowPrices();

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Ads::AdsBackgroundAdjuster> panel_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler_;
  std::unique_ptr<NoAdsPrices> prices_;
  // The overall level for the medium rectangle's return; absent outside the game.
  std::shared_ptr<InGamePlayerData> playerData_;
  // Lets the ads-disabled listener, which cannot be removed, outlive the window harmlessly.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool isOfferUsed_ = false;
  bool shouldShowMrec_ = false;
  bool shown_ = false;
};

// Advertises the remove-ads product with its discount, and shows its buy block while the ads are on and
// the offer is enabled.
class NoAdsBanner final : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* removeAdsBlock = nullptr;
    std::vector<engine::GameObject*> discountElements;
    engine::Text* discountPercent = nullptr;
  };
  void Inject(std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler, std::shared_ptr<IIapStore> store,
              std::shared_ptr<IIapItemsFactory> items, std::shared_ptr<MordaneConfigs> configs);
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void UpdateRemoveAdsButtonAvailability();

 protected:
  void Start() override;
  void OnDestroy() override { *alive_ = false; }

 private:
  Parts parts_;
  std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler_;
  std::unique_ptr<NoAdsPrices> prices_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Buys the remove-ads product to buy now (the discounted one while the discount holds).
class RemoveAdsButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IIapStore> store,
              std::shared_ptr<IIapItemsFactory> items);
  void OnClick();

 protected:
  void Start() override;

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<IIapStore> store_;
  std::unique_ptr<NoAdsPrices> prices_;
};

// Asks the store to restore purchases; hidden from the start, as neither store class restores anything.
class RestorePurchasesButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<IIapStore> store) { store_ = std::move(store); }
  void RestorePurchases() { store_->RestorePurchases(); }

 protected:
  void Start() override { GetGameObject().SetActive(false); }

 private:
  std::shared_ptr<IIapStore> store_;
};

}  // namespace Game::InAppPurchases
