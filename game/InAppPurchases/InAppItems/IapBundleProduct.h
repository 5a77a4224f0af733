#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdDisabler.h"
#include "engine/di/Injection.h"
#include "framework/saves/SaveTime.h"
#include "game/InAppPurchases/InAppItems/IapBundleCoins.h"
#include "game/InAppPurchases/InAppItems/IInAppProduct.h"
#include "game/InAppPurchases/Saves/InAppPurchasesSaver.h"
#include "game/ShapesGame/Hints/IHintProvider.h"
#include "game/Shared/Configs/IapConfigs/IapConfigs.h"
#include "game/Shop/Logic/IShop.h"
#include "game/SortGame/Boosters/AdditionalBottleSystem.h"
#include "game/SortGame/Boosters/UndoSystem.h"

namespace Game::InAppPurchases {

// The contents of one bought bundle go to the services that keep them.
struct BundleGrantServices {
  std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler;
  std::shared_ptr<IapBundleCoins> coins;
  std::shared_ptr<IUndoSystem> undo;
  std::shared_ptr<IAdditionalBottleSystem> bottles;
  std::shared_ptr<Shapes::IHintProvider> hints;
  std::shared_ptr<Shop::IShop> shop;
};

// One offer bundle as a store product: its configuration, its offer and its run record, and the grant of
// its contents.
class IapBundleProduct final : public IConsumableIapProduct {
 public:
  using PurchasedHandler = std::function<void(IapBundleProduct&)>;
  using Inject = engine::Constructor<std::shared_ptr<InAppPurchasesSaver>, std::shared_ptr<Corvath::Ads::IAdDisabler>,
                                     std::shared_ptr<IapBundleCoins>, std::shared_ptr<IUndoSystem>,
                                     std::shared_ptr<IAdditionalBottleSystem>, std::shared_ptr<Shapes::IHintProvider>,
                                     std::shared_ptr<Shop::IShop>>;
  IapBundleProduct(std::shared_ptr<InAppPurchasesSaver> saver, std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler,
                   std::shared_ptr<IapBundleCoins> coins, std::shared_ptr<IUndoSystem> undo,
                   std::shared_ptr<IAdditionalBottleSystem> bottles, std::shared_ptr<Shapes::IHintProvider> hints,
                   std::shared_ptr<Shop::IShop> shop)
      : saver_(std::move(saver)),
        grant_{std::move(adDisabler), std::move(coins), std::move(undo), std::move(bottles), std::move(hints),
               std::move(shop)} {}

  void Init(IapBundleConfig config, std::optional<IapBundleOfferConfig> offer);

  std::string Id() const override { return config_.Id; }
  void SetBought() override;
  bool RemovesAds() const override;

  const IapBundleConfig& BundleConfig() const { return config_; }
  const IapBundleOfferConfig* OfferConfig() const { return offer_ ? &*offer_ : nullptr; }
  // Its run record in "InAppPurchases" (made there when missing).
  BundleProductSave& Save() const { return saver_->GetBundleSave(config_.Id); }
  InAppPurchasesSaver& Saver() const { return *saver_; }
  int NotificationId() const { return notificationId_; }
  void SetNotificationId(int id) { notificationId_ = id; }

  // The offer's hours minus those passed since the run started.
  float GetHoursLeft(Corvath::Saves::UtcTime now) const;
  bool IsStarted() const;
  bool IsEnded() const;
  bool IsFirstStart() const { return Save().BundleStartCount == 0; }
  // Whether an item's id holds "ads" (case counts): such a bundle stops being offered once ads are off.
  bool HoldsAdsItem() const;

  // The bottle skin the last grant gifted, if any.
  const std::optional<std::string>& LastGiftedSkin() const { return lastGiftedSkin_; }

  // One handler: setting it replaces the one before.
  void SetPurchasedHandler(PurchasedHandler handler) { purchased_ = std::move(handler); }

 private:
  void GrantItem(const ShopProductConfig& item);

  std::shared_ptr<InAppPurchasesSaver> saver_;
  BundleGrantServices grant_;
  IapBundleConfig config_;
  std::optional<IapBundleOfferConfig> offer_;
  int notificationId_ = -1;
  PurchasedHandler purchased_;
  std::optional<std::string> lastGiftedSkin_;
};

}  // namespace Game::InAppPurchases
