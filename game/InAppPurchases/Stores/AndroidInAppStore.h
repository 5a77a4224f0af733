/*
 * Two concrete stores over the shared purchase gateway, which does the initialising, buying and
 * confirming. They only fill in its hooks: the store's name, the setup before the first connection
 * and the test of whether a product counts as purchased.
 */
#pragma once

#include "engine/di/Injection.h"
#include "game/InAppPurchases/Stores/IAPManager.h"

namespace Game::InAppPurchases {

// The device's store class, here over the simulated store.
class AndroidInAppStore final : public IAPManager {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, engine::Lazy<IPurchaseProcessor>,
                                     std::shared_ptr<platform::store::SimulatedStore>,
                                     std::shared_ptr<Corvath::Saves::ISaveCommits>>;
  AndroidInAppStore(std::shared_ptr<engine::SignalBus> signals, engine::Lazy<IPurchaseProcessor> processor,
                    std::shared_ptr<platform::store::SimulatedStore> store,
                    std::shared_ptr<Corvath::Saves::ISaveCommits> commits)
      : IAPManager({std::move(signals), std::move(processor), std::move(store), std::move(commits)}) {}

  void RestorePurchases() override {}

 protected:
  std::string StoreName() const override { return "GooglePlay"; }
  // Init runs this before it contacts the store, so a disconnection during the first attempt is
  // already noticed. Returning false would end Init with the state still Uninitialized.
  bool TryConfigurePlatformSpecific() override {
    ListenForDisconnection();
    return true;
  }
  bool IsProductStatePurchased(const platform::store::StoreProduct& product) const override {
    return product.hasReceipt;
  }
};

// For running without a device store: every purchase record counts as bought. Not bound by the module.
class EditorInAppStore final : public IAPManager {
 public:
  using IAPManager::IAPManager;
  void RestorePurchases() override {}

 protected:
  // IsProductOwned also asks for a receipt, so true here does not make every product owned.
  bool IsProductStatePurchased(const platform::store::StoreProduct&) const override { return true; }
};

}  // namespace Game::InAppPurchases
