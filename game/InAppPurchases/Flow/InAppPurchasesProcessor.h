#pragma once

#include <memory>
#include <string>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/InAppPurchases/Stores/IPurchaseProcessor.h"
#include "game/InAppPurchases/Factories/IapItemsProvider.h"
#include "game/InAppPurchases/Saves/InAppPurchasesSaver.h"
#include "game/InAppPurchases/Stores/IIapStore.h"
#include "game/Shared/Configs/MordaneConfigs.h"

namespace Game::InAppPurchases {

// Turns a confirmed purchase into its grant, once: the grant and the transaction's receipt go into the same
// save, a transaction with a receipt is only confirmed again, and a grant that ran is kept (and confirmed)
// even when a handler of ProductPurchased throws.
class InAppPurchasesProcessor final : public IPurchaseProcessor, public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IIapStore>, std::shared_ptr<engine::SignalBus>,
                                     std::shared_ptr<IapItemsProvider>, std::shared_ptr<MordaneConfigs>,
                                     std::shared_ptr<InAppPurchasesSaver>>;
  InAppPurchasesProcessor(std::shared_ptr<IIapStore> store, std::shared_ptr<engine::SignalBus> signals,
                          std::shared_ptr<IapItemsProvider> items, std::shared_ptr<MordaneConfigs> configs,
                          std::shared_ptr<InAppPurchasesSaver> saver)
      : store_(std::move(store)),
        signals_(std::move(signals)),
        items_(std::move(items)),
        configs_(std::move(configs)),
        saver_(std::move(saver)) {}
  ~InAppPurchasesProcessor() override;

  void Initialize() override;
  bool ProcessInAppPurchase(const platform::store::StoreProduct& product, const std::string& storeId) override;

 private:
  // The listed product of that id (ignoring case), or the remove-ads product for an id of the remove-ads list.
  std::shared_ptr<IInAppProduct> ProductFor(const std::string& id) const;
  void Grant(IInAppProduct& product, const platform::store::StoreProduct& bought);

  std::shared_ptr<IIapStore> store_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<IapItemsProvider> items_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<InAppPurchasesSaver> saver_;
  IIapStore::ListenerId listener_ = 0;
  bool iapInitialized_ = false;
};

}  // namespace Game::InAppPurchases
