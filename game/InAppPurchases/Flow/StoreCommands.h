#pragma once

#include <memory>

#include "ads/Advertiser/IAdDisabler.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/Command.h"
#include "game/InAppPurchases/Saves/InAppPurchasesSaver.h"
#include "game/InAppPurchases/Stores/IIapStore.h"
#include "game/Shared/Configs/MordaneConfigs.h"

namespace Game::InAppPurchases {

// Starts the store gateway once consent and the start-up checks have passed.
class InitializeInAppStoreCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<IIapStore> store) { store_ = std::move(store); }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<IIapStore> store_;
};

// After every initialisation attempt of the gateway: the no-ads state follows what the store says the
// player owns. Ads paid away stay away while the receipts hold a grant that removed them, whatever the
// store lists (a bundle's "no_ads" is no listed remove-ads product).
class CheckAdDisablerCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<IIapStore> store, std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler,
              std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<InAppPurchasesSaver> saver,
              std::shared_ptr<engine::SignalBus> signals) {
    store_ = std::move(store);
    adDisabler_ = std::move(adDisabler);
    configs_ = std::move(configs);
    saver_ = std::move(saver);
    signals_ = std::move(signals);
  }
  engine::Task<void> Execute() override;
  bool HasReceiptForAnyNoAdsProduct();

 private:
  std::shared_ptr<IIapStore> store_;
  std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<InAppPurchasesSaver> saver_;
  std::shared_ptr<engine::SignalBus> signals_;
  int count_ = 0;
};

}  // namespace Game::InAppPurchases
