/*
 * Starts the store gateway, and separately brings the no-ads state into line with store ownership
 * and the saved receipts. The check reports its result through NoAdsCheck on each path, even when
 * the store is not initialised.
 */
#include "game/InAppPurchases/Flow/StoreCommands.h"

#include "engine/core/Log.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {

engine::Task<void> InitializeInAppStoreCommand::Execute() {
  engine::Log::Info("[IAP] Try initialize IAP.");
  // The desktop store needs no host services started first.
  store_->Init();
  co_return;
}

// Stops at the first owned id, so count_ rises by at most one per call and adds up over the
// command's life.
bool CheckAdDisablerCommand::HasReceiptForAnyNoAdsProduct() {
  for (const std::string& id : configs_->NoAdsOfferConfigs.NoAdsProductsList) {
    if (store_->IsProductOwned(id)) {
      ++count_;
      engine::Log::Info("[IAP] Product id = " + id + " has receipt.");
      return true;
    }
    engine::Log::Info("[IAP] Product id = " + id + " wasn't purchased.");
  }
  return false;
}

engine::Task<void> CheckAdDisablerCommand::Execute() {
  if (!store_->IsInitialized()) {
    // Ownership cannot be read yet, so the ads state is left as it is.
    signals_->Fire(CheckConnection{});
  } else if (HasReceiptForAnyNoAdsProduct()) {
    adDisabler_->RemoveAds();
    engine::Log::Info("[IAP] Removing ads. No Ads Product has receipt.");
  } else if (saver_->HasAdsRemovingReceipt()) {
    engine::Log::Info("[IAP] Ads stay removed: a granted purchase removed them.");
  } else {
    adDisabler_->Reset();
    engine::Log::Info("[IAP] Ads shouldn't be removed. No Ads Product has no receipt.");
  }
  signals_->Fire(NoAdsCheck{adDisabler_->ShouldDisableAds(), count_, engine::EnumToName(store_->InitializationState())});
  co_return;
}

}  // namespace Game::InAppPurchases
