#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/SimulatedStoreAccount.h"
#include "platform/store/SimulatedStoreSettings.h"
#include "platform/store/StoreDialogPlaceholder.h"
#include "platform/store/StoreProducts.h"

namespace platform::store {

// What the store tells the game, on the main thread.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  // The connection was lost while initialising.
  virtual void OnServiceDisconnected() = 0;
  // A purchase the game has to process; it stays open (and comes again at every start) until confirmed.
  virtual void OnPurchaseCompleted(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

// The stand-in for the app store's purchase service on the desktop: products from the packaged catalogue,
// local prices and outcomes from its settings, the player's purchases in its own account file. Each
// initialisation attempt answers after the settings' delay. A completed purchase is delivered twice, as
// the platform does: to the listener and as a purchase confirmation. Create it with std::make_shared; it
// needs the engine's async runtime.
class SimulatedStore final : public std::enable_shared_from_this<SimulatedStore> {
 public:
  using ConfirmationHandler = std::function<void(const std::optional<PurchaseConfirmation>&)>;
  using FetchSucceeded = std::function<void()>;
  using FetchFailed = std::function<void(const std::string& reason)>;

  // `defaultAccountFile`: where the account lies unless the settings name a file.
  SimulatedStore(ProductCatalog catalog, SimulatedStoreSettings settings, std::filesystem::path defaultAccountFile);

  const ProductCatalog& Catalog() const { return catalog_; }
  // Default 0, standard user 1, developer user 2: whether a purchase without a scripted outcome asks the
  // player in the store's dialog, and with which buttons.
  void SetDialogMode(int mode) { dialogMode_ = mode; }
  int DialogMode() const { return dialogMode_; }

  // One attempt; the listener is kept for the purchases that follow.
  void Initialize(IStoreListener& listener);
  bool IsInitialized() const { return initialized_; }
  // Replaces the handler of purchase confirmations.
  void SetConfirmationHandler(ConfirmationHandler handler) { confirmations_ = std::move(handler); }

  // The store's products in catalogue order, after a successful initialisation; empty before.
  const std::vector<StoreProduct>& Products() const { return products_; }
  const StoreProduct* WithId(const std::string& id) const;
  void FetchProducts(const std::set<std::string>& ids, FetchSucceeded succeeded, FetchFailed failed);
  void FetchProduct(const std::string& id, FetchSucceeded succeeded, FetchFailed failed);

  void InitiatePurchase(const std::string& productId, const std::string& payload);
  // The game has granted the purchase: it is no longer delivered again.
  void ConfirmPendingPurchase(const StoreProduct& product);

  const SimulatedStoreAccount& Account() const { return account_; }
  std::size_t Confirmations() const { return confirmationCount_; }

 private:
  void AnswerInitialization();
  void BuildProducts();
  void ResolvePendingAtStart();
  void DeliverOpenTransactions();
  PurchaseOutcome NextOutcome(bool& scripted);
  void AskInDialog(const std::string& productId);
  void Conclude(const std::string& productId, const PurchaseOutcome& outcome);
  void Resolve(const std::string& transactionId);
  void Deliver(const StoreTransaction& transaction);
  void Fail(const std::string& productId, PurchaseFailureReason reason);
  StoreProduct* MutableWithId(const std::string& id);
  void Later(double seconds, std::function<void(SimulatedStore&)> step);

  ProductCatalog catalog_;
  SimulatedStoreSettings settings_;
  SimulatedStoreAccount account_;
  IStoreListener* listener_ = nullptr;
  ConfirmationHandler confirmations_;
  std::vector<StoreProduct> products_;
  std::set<std::string> failingRefetches_;
  std::size_t initializationAttempts_ = 0;
  std::size_t purchases_ = 0;
  std::size_t confirmationCount_ = 0;
  int dialogMode_ = 0;
  bool initialized_ = false;
  bool accountLoaded_ = false;
};

}  // namespace platform::store
