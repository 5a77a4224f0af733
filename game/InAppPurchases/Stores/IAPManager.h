#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Lazy.h"
#include "engine/signals/SignalBus.h"
#include "framework/saves/ISaveScheduler.h"
#include "game/InAppPurchases/Stores/IPurchaseProcessor.h"
#include "game/InAppPurchases/Stores/IIapStore.h"
#include "platform/store/SimulatedStore.h"

namespace Game::InAppPurchases {

// The store gateway over the purchase service: initialisation with its retries, the catalogue and the
// store's products, purchases, and the purchase confirmations turned into grants and failure signals. A
// confirmed purchase is told complete to the store only once its grant is in the save file, so a grant
// that fails or a crash before the save leaves it open, to come again at the next start.
class IAPManager : public IIapStore,
                   public platform::store::IStoreListener,
                   public std::enable_shared_from_this<IAPManager> {
 public:
  struct Services {
    std::shared_ptr<engine::SignalBus> signals;
    engine::Lazy<IPurchaseProcessor> processor;
    std::shared_ptr<platform::store::SimulatedStore> store;
    std::shared_ptr<Corvath::Saves::ISaveCommits> commits;
  };
  explicit IAPManager(Services services);
  ~IAPManager() override = default;

  InitState InitializationState() const override { return initState_; }
  bool IsInitialized() const override { return initState_ == InitState::Initialized; }
  bool CompletedInit() const override { return IsInitialized() || initState_ == InitState::Failed; }
  bool FetchCompleted() const override { return fetchCompleted_; }
  ListenerId AddInitializeComplete(InitializeCompleteListener listener) override;
  void RemoveInitializeComplete(ListenerId id) override;
  const std::vector<platform::store::StoreProduct>& PendingProducts() const override { return pendingProducts_; }
  bool NotLoggedIn() const override { return initState_ == InitState::NotLoggedIn; }
  void Init() override;
  void SetFakeStoreUiMode(int mode) override { store_->SetDialogMode(mode); }
  bool InitiatePurchaseRequest(const std::string& iapProductId, const std::optional<std::string>& payload) override;
  bool GetProductInfo(const std::string& iapId, ProductInfo& info) override;
  double GetUSDPrice(const std::string& productId) const override;
  bool IsProductOwned(const std::string& iapId) const override;

  int InitializationFailureCount() const { return initializationFailureCount_; }

  // The service's listener.
  void OnInitialized() override;
  void OnInitializeFailed(platform::store::InitializationFailureReason reason) override;
  void OnInitializeFailed(platform::store::InitializationFailureReason reason, const std::string& message) override;
  void OnServiceDisconnected() override;
  void OnPurchaseCompleted(const platform::store::StoreProduct& product) override;
  void OnPurchaseFailed(const platform::store::StoreProduct& product,
                        platform::store::PurchaseFailureReason reason) override;
  // The platform's confirmation of a completed purchase (none: it came without one).
  void OnPurchaseConfirmation(const std::optional<platform::store::PurchaseConfirmation>& confirmation);

 protected:
  virtual std::string StoreName() const { return "Unknown"; }
  virtual bool TryConfigurePlatformSpecific() { return true; }
  virtual bool IsProductStatePurchased(const platform::store::StoreProduct& product) const = 0;
  // Called by the service when it loses its connection while initialising, once a store class listens.
  void ListenForDisconnection() { listensForDisconnection_ = true; }
  void MarkNotLoggedIn();

 private:
  bool TryGetValueFromCatalog(const std::string& id, const platform::store::CatalogProduct*& entry) const;
  bool GetProduct(const std::string& id, const platform::store::StoreProduct*& product) const;
  bool GetProductByToken(const std::string& token, const platform::store::StoreProduct*& product) const;
  std::string GetCrossPlatformProdIdBySpecificId(const std::string& storeSpecificId) const;
  void DispatchOrDelayPurchaseSuccess(const platform::store::StoreProduct& product);
  void DispatchOrDelayPurchaseFailure(const std::string& productId, const std::string& failureReason);
  void ConfirmOnceSaved(const platform::store::StoreProduct& product, bool committed);
  void OnGameVersionCheckPassed();
  void CompleteAttempt(bool succeeded);
  void LogProductMissing(const std::string& id) const;

  std::shared_ptr<engine::SignalBus> signals_;
  engine::Lazy<IPurchaseProcessor> processor_;
  std::shared_ptr<platform::store::SimulatedStore> store_;
  std::shared_ptr<Corvath::Saves::ISaveCommits> commits_;
  engine::Subscription versionCheckPassed_;
  InitState initState_ = InitState::Uninitialized;
  platform::store::InitializationFailureReason initializationFailureReason_ =
      platform::store::InitializationFailureReason::PurchasingUnavailable;
  int initializationFailureCount_ = 0;
  int maxInitializationFailureCount_ = 3;
  std::vector<platform::store::StoreProduct> pendingProducts_;
  bool fetchCompleted_ = false;
  bool listensForDisconnection_ = false;
  std::vector<std::pair<ListenerId, InitializeCompleteListener>> initializeComplete_;
  ListenerId nextListenerId_ = 1;
};

}  // namespace Game::InAppPurchases
