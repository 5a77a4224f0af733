/*
 * Runs the store connection and carries each purchase from the store's confirmation to a saved
 * grant. Init starts the connection, and the service answers through the OnInitialize callbacks,
 * which set the state that purchases and product lookups check. A confirmation is matched to a
 * product, handed to the processor, saved, and only then confirmed to the store; a break in that
 * chain leaves the purchase open. Callbacks passed to the store and the save hold weak pointers,
 * so the manager must be owned by a shared_ptr for them to have any effect.
 */
#include "game/InAppPurchases/Stores/IAPManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "game/InAppPurchases/Stores/PurchaseCheckpoints.h"
#include "game/Shared/ShellSignals.h"
#include "platform/device/DeviceBridge.h"

namespace Game::InAppPurchases {

namespace {

using platform::store::StoreProduct;

std::string Name(InitState state) { return engine::EnumToName(state); }

std::string Trimmed(const std::string& text) {
  // For " ab\n" first is 1 and the last kept character is at 2, so 2 - 1 + 1 = 2 characters
  // remain: "ab". Blank text has to return early, as substr would throw for a start of npos.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

IAPManager::IAPManager(Services services)
    : signals_(std::move(services.signals)),
      processor_(std::move(services.processor)),
      store_(std::move(services.store)),
      commits_(std::move(services.commits)) {}

IIapStore::ListenerId IAPManager::AddInitializeComplete(InitializeCompleteListener listener) {
  initializeComplete_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void IAPManager::RemoveInitializeComplete(ListenerId id) {
  std::erase_if(initializeComplete_, [id](const auto& entry) { return entry.first == id; });
}

void IAPManager::Init() {
  // Later calls do nothing once an attempt has begun, whatever came of it; further attempts come
  // from the retries and the version check.
  if (initState_ != InitState::Uninitialized) return;
  engine::Log::Info("[IAP] Init start.");
  SetFakeStoreUiMode(1);
  if (!TryConfigurePlatformSpecific()) return;
  // Set before Initialize, so that an answer arriving within that call is not overwritten with
  // Pending.
  initState_ = InitState::Pending;
  versionCheckPassed_ = signals_->Subscribe<Flow::GameVersionCheckPassed>([this] { OnGameVersionCheckPassed(); });
  engine::Log::Info("[IAP] Going to initialize...");
  store_->Initialize(*this);
}

void IAPManager::OnGameVersionCheckPassed() {
  // Gives a connection that failed or was lost another attempt, and does nothing once initialised.
  if (initState_ != InitState::Initialized) store_->Initialize(*this);
}

void IAPManager::CompleteAttempt(bool succeeded) {
  // Works on a copy, so a listener may add or remove listeners while being called. One removed
  // during the round is still called in it, and one added waits for the next attempt. The signal
  // follows after all listeners.
  const auto listeners = initializeComplete_;
  for (const auto& [id, listener] : listeners) listener(succeeded);
  signals_->Fire(IapStoreInitComplete{succeeded});
}

void IAPManager::OnInitialized() {
  // The state changes before the listeners run, so they can already query products and start
  // purchases from their callback.
  initState_ = InitState::Initialized;
  // Emptied first, since a repeated initialisation would otherwise list the same open purchases
  // twice.
  pendingProducts_.clear();
  std::set<std::string> ids;
  for (const StoreProduct& product : store_->Products()) ids.insert(product.id);
  store_->FetchProducts(
      ids,
      [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        for (const StoreProduct& product : self->store_->Products()) {
          // A transaction id marks a product with a purchase on record; these form the pending
          // list.
          if (!product.transactionId.empty()) self->pendingProducts_.push_back(product);
        }
        // Set even when nothing is pending, so callers can tell an empty list from one not fetched
        // yet. A failed fetch leaves the flag as it was.
        self->fetchCompleted_ = true;
      },
      [](const std::string& reason) { engine::Log::Warning("[IAP] Fetch didn't completed " + reason + "."); });
  // Installed before the attempt is reported, so that a purchase started by a listener finds its
  // confirmation handled.
  store_->SetConfirmationHandler([weak = weak_from_this()](const auto& confirmation) {
    if (auto self = weak.lock()) self->OnPurchaseConfirmation(confirmation);
  });
  CompleteAttempt(true);
  engine::Log::Info("[IAP] Initialized.");
}

void IAPManager::OnInitializeFailed(platform::store::InitializationFailureReason reason, const std::string& message) {
  initState_ = InitState::Failed;
  initializationFailureReason_ = reason;
  engine::Log::Error("[IAP] Failed to initialize: " + engine::EnumToName(reason) + ", message: " + message);
  CompleteAttempt(false);
  // The first attempt is followed by at most four retries; then the next version check tries again.
  if (initializationFailureCount_ > maxInitializationFailureCount_) return;
  ++initializationFailureCount_;
  store_->Initialize(*this);
}

// This form does not retry: the state stays Failed until the next version check starts another
// attempt.
void IAPManager::OnInitializeFailed(platform::store::InitializationFailureReason reason) {
  initState_ = InitState::Failed;
  initializationFailureReason_ = reason;
  CompleteAttempt(false);
  engine::Log::Error("[IAP] Failed to initialize: " + engine::EnumToName(reason));
}

// Ignored unless the store class asked to listen. NotLoggedIn counts neither as initialised nor as
// a completed initialisation, so purchases are refused until a new attempt succeeds.
void IAPManager::OnServiceDisconnected() {
  if (listensForDisconnection_) MarkNotLoggedIn();
}

void IAPManager::MarkNotLoggedIn() {
  initState_ = InitState::NotLoggedIn;
  engine::Log::Info("[IAP] Service disconnected.");
}

// True means only that the request went to the store; the outcome comes later through the
// confirmation or failure callbacks. A missing payload is sent as an empty text.
bool IAPManager::InitiatePurchaseRequest(const std::string& iapProductId, const std::optional<std::string>& payload) {
  if (!IsInitialized()) {
    engine::Log::Error("Wrong initialization state " + Name(initState_) + " (real state: " + Name(initState_) +
                       "). (" + engine::EnumToName(initializationFailureReason_) + ").");
    return false;
  }
  signals_->Fire(InitiatedPurchaseRequest{});
  engine::Log::Info("[IAP] Initiating purchase of '" + iapProductId + "', payload = '" + payload.value_or("") + "'");
  store_->InitiatePurchase(iapProductId, payload.value_or(""));
  return true;
}

void IAPManager::LogProductMissing(const std::string& id) const {
  engine::Log::Warning("[IAP] IAP with Product ID '" + id + "' not found. Init state: " + Name(initState_) +
                       " (real state: " + Name(initState_) +
                       "). Init error: " + engine::EnumToName(initializationFailureReason_));
}

bool IAPManager::GetProductInfo(const std::string& iapId, ProductInfo& info) {
  const platform::store::CatalogProduct* entry = nullptr;
  const StoreProduct* product = store_->WithId(iapId);
  if (TryGetValueFromCatalog(iapId, entry) && IsInitialized() && product != nullptr) {
    info.MetaData = product->metadata;
    engine::Log::Info("[IAP] Product '" + iapId + "' price " + std::to_string(product->metadata.localizedPrice) + " (" +
                      product->metadata.localizedPriceString + ")");
    return true;
  }
  LogProductMissing(iapId);
  // Cleared so that a caller reusing the same info object does not show the price of an earlier
  // product.
  info.MetaData.reset();
  return false;
}

bool IAPManager::TryGetValueFromCatalog(const std::string& id, const platform::store::CatalogProduct*& entry) const {
  entry = store_->Catalog().Find(id);
  return entry != nullptr;
}

// A product has to be in the catalogue and known to the initialised store. On false, product may
// be untouched or null, so use it only after true.
bool IAPManager::GetProduct(const std::string& id, const StoreProduct*& product) const {
  if (id.empty()) return false;
  const platform::store::CatalogProduct* entry = nullptr;
  if (TryGetValueFromCatalog(id, entry) && IsInitialized()) {
    product = store_->WithId(id);
    return product != nullptr;
  }
  LogProductMissing(id);
  return false;
}

bool IAPManager::GetProductByToken(const std::string& token, const StoreProduct*& product) const {
  if (token.empty()) {
    engine::Log::Info("[IAP] No token to find a product by.");
    return false;
  }
  if (!IsInitialized()) {
    engine::Log::Info("Controller is null or not initialized = " + Name(initState_));
    return false;
  }
  const std::string wanted = Trimmed(token);
  for (const StoreProduct& candidate : store_->Products()) {
    engine::Log::Info("[IAP] Product " + candidate.id + ", transaction " + platform::IdentifierPrefix(candidate.transactionId));
    // Products without a transaction are skipped, or a token of blanks, trimmed to nothing, would
    // match the first of them. Both sides are trimmed, so stray whitespace around a token does not
    // matter.
    if (!candidate.transactionId.empty() && Trimmed(candidate.transactionId) == wanted) {
      engine::Log::Info("[IAP] Selected " + candidate.id + " by its token.");
      product = &candidate;
      return true;
    }
  }
  return false;
}

std::string IAPManager::GetCrossPlatformProdIdBySpecificId(const std::string& storeSpecificId) const {
  for (const StoreProduct& product : store_->Products()) {
    if (product.storeSpecificId != storeSpecificId) continue;
    engine::Log::Info("[IAP] Cross platform id: storeSpecificId=" + storeSpecificId + ", productId=" + product.id);
    return product.id;
  }
  // An id the store has no mapping for is returned unchanged, so the lookup that follows can still
  // succeed when both ids are the same.
  return storeSpecificId;
}

double IAPManager::GetUSDPrice(const std::string& productId) const {
  const platform::store::CatalogProduct* entry = store_->Catalog().Find(productId);
  // Zero stands for a product the catalogue doesn't have, so failure signals with a placeholder id
  // can still be sent.
  return entry == nullptr ? 0.0 : entry->usdPrice;
}

bool IAPManager::IsProductOwned(const std::string& iapId) const {
  const platform::store::CatalogProduct* entry = nullptr;
  if (!TryGetValueFromCatalog(iapId, entry) || !IsInitialized()) return false;
  const StoreProduct* product = store_->WithId(iapId);
  // The store class's own test and the receipt must both hold.
  return product != nullptr && IsProductStatePurchased(*product) && product->hasReceipt;
}

// The grant waits for the confirmation; the store is not told "complete" here.
void IAPManager::OnPurchaseCompleted(const StoreProduct& product) {
  engine::Log::Info("[IAP] Purchase completed. Product id: " + product.id + "." +
                    (product.availableToPurchase ? "True" : "False") + "." +
                    (product.definitionEnabled ? "True" : "False"));
}

void IAPManager::OnPurchaseConfirmation(const std::optional<platform::store::PurchaseConfirmation>& confirmation) {
  // No confirmation at all is reported with an empty product id, as there is nothing to name.
  if (!confirmation) return DispatchOrDelayPurchaseFailure("", "undefined");
  if (!confirmation->success || !confirmation->purchase) {
    return DispatchOrDelayPurchaseFailure(
        confirmation->purchase ? confirmation->purchase->storeSpecificProductId : "product-id-error",
        confirmation->failureDescription.empty() ? "failure-data-error" : confirmation->failureDescription);
  }
  const platform::store::ConfirmedPurchase& purchase = *confirmation->purchase;
  engine::Log::Info("[IAP] Purchase confirmed: product id " + purchase.storeSpecificProductId + ", order " +
                    platform::IdentifierPrefix(purchase.orderId) + ", token " +
                    platform::IdentifierPrefix(confirmation->token));
  const StoreProduct* product = nullptr;
  // The id is tried first, translated from the store's own to the shared one. The token is the
  // fallback and finds a product by its current transaction.
  if (!GetProduct(GetCrossPlatformProdIdBySpecificId(purchase.storeSpecificProductId), product) &&
      !GetProductByToken(confirmation->token, product)) {
    return DispatchOrDelayPurchaseFailure(purchase.storeSpecificProductId, "Can't find product.");
  }
  PassPurchaseCheckpoint("delivered");
  DispatchOrDelayPurchaseSuccess(*product);
}

void IAPManager::DispatchOrDelayPurchaseSuccess(const StoreProduct& product) {
  engine::Log::Info("[IAP] Dispatch or Delay Purchase Success for '" + product.id + "'");
  try {
    // False from the processor ends here: nothing is saved or confirmed, and the purchase stays
    // open. An exception is logged and ends the same way, so it does not reach the store's
    // callback.
    if (!processor_->ProcessInAppPurchase(product, StoreName())) return;
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    return;
  }
  PassPurchaseCheckpoint("granted");
  // The product is captured by value because the save may finish after the caller's reference has
  // gone.
  commits_->ScheduleSaveThen([weak = weak_from_this(), product](bool committed) {
    if (auto self = weak.lock()) self->ConfirmOnceSaved(product, committed);
  });
}

void IAPManager::ConfirmOnceSaved(const StoreProduct& product, bool committed) {
  // Confirming now could lose the purchase: the store would consider it done while the save has no
  // trace of the grant.
  if (!committed) {
    engine::Log::Warning("[IAP] The grant of '" + product.id + "' is not saved; its purchase stays open.");
    return;
  }
  PassPurchaseCheckpoint("committed");
  engine::Log::Info("[IAP] The grant of '" + product.id + "' is saved; confirming its purchase.");
  PassPurchaseCheckpoint("confirming");
  store_->ConfirmPendingPurchase(product);
}

void IAPManager::DispatchOrDelayPurchaseFailure(const std::string& productId, const std::string& failureReason) {
  // Without a processor no failure signal is sent.
  if (!processor_.Get()) return;
  signals_->Fire(ProductPurchaseFailed{productId, failureReason, GetUSDPrice(productId)});
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, platform::store::PurchaseFailureReason reason) {
  // A duplicate transaction is answered by fetching the product again. Only when that fetch fails
  // is a failure signalled; when it succeeds, nothing is reported here.
  if (reason == platform::store::PurchaseFailureReason::DuplicateTransaction) {
    store_->FetchProduct(
        product.id, [] {},
        [weak = weak_from_this(), id = product.id](const std::string& fetchFailure) {
          engine::Log::Error("[IAP] FetchAdditionalProducts fail " + fetchFailure);
          if (auto self = weak.lock()) self->DispatchOrDelayPurchaseFailure(id, "DuplicateTransaction");
        });
    return;
  }
  engine::Log::Info("[IAP] Purchase failed. Product id: " + product.id +
                    ", Failure reason: " + engine::EnumToName(reason) + ".");
  DispatchOrDelayPurchaseFailure(product.id, engine::EnumToName(reason));
}

}  // namespace Game::InAppPurchases
