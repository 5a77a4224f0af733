/*
 * Plays an app store in-process: it answers initialisation, fetches and purchases with scripted or
 * default outcomes and records the purchases in the account. Initialisation comes first, since it
 * loads the account and builds the product list that purchases and deliveries look up. A purchase
 * takes its outcome from the script, the default or the dialog and goes through Conclude, which
 * stores a transaction, parks a pending payment or reports a failure. Stored transactions reach
 * the game through Deliver and stay open until ConfirmPendingPurchase. Timed answers run through
 * Later on the runtime's dispatcher, so the listener is not called from inside Initialize or
 * InitiatePurchase.
 */
#include "platform/store/SimulatedStore.h"

#include <algorithm>
#include <cstdio>

#include "engine/async/AsyncRuntime.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "platform/device/DeviceBridge.h"

namespace platform::store {

namespace {

const engine::Logger storeLog{"SimulatedStore"};

// A local price wins over the catalogue's dollar price and is taken whole: only an empty title has
// a fallback, the product id. Without an entry, a usdPrice of 4.99 gives the text "$4.99", the
// number 4.99 and the currency "USD".
ProductMetadata MetadataOf(const CatalogProduct& product, const SimulatedStoreSettings& settings) {
  if (const auto local = settings.localPrices.find(product.id); local != settings.localPrices.end()) {
    const LocalPrice& price = local->second;
    return {price.title.empty() ? product.id : price.title, "", price.priceText, price.price, price.currency};
  }
  char text[32];
  std::snprintf(text, sizeof text, "$%.2f", product.usdPrice);
  return {product.id, "", text, product.usdPrice, "USD"};
}

// Buy keeps the default outcome, a success. Pending leaves `approved` true and sets no delay, so
// no timer is started for it: the payment waits in the account until the next successful
// initialisation approves it.
PurchaseOutcome OutcomeOfChoice(StoreDialogChoice choice) {
  PurchaseOutcome outcome;
  switch (choice) {
    case StoreDialogChoice::Buy:
      break;
    case StoreDialogChoice::Cancel:
      outcome.kind = PurchaseOutcomeKind::UserCancelled;
      break;
    case StoreDialogChoice::Pending:
      outcome.kind = PurchaseOutcomeKind::Pending;
      break;
    case StoreDialogChoice::Fail:
      outcome.kind = PurchaseOutcomeKind::PaymentDeclined;
      break;
  }
  return outcome;
}

}  // namespace

// The pointer leads into `products`, so it holds only as long as that vector is not changed. Null
// when no product has the id.
const CatalogProduct* ProductCatalog::Find(std::string_view id) const {
  const auto found = std::find_if(products.begin(), products.end(), [id](const auto& p) { return p.id == id; });
  return found == products.end() ? nullptr : &*found;
}

// A missing asset gives an empty catalogue, with which every purchase fails as ProductUnavailable.
// Absent members take the defaults here, so an entry that doesn't say otherwise is a
// non-consumable.
ProductCatalog ProductCatalog::Load(const engine::ResourceStore& resources) {
  ProductCatalog catalog;
  if (!resources.Exists(Path)) return catalog;
  for (const auto& entry : resources.LoadJson(Path).value("products", nlohmann::json::array())) {
    catalog.products.push_back({entry.value("id", ""), entry.value("consumable", false),
                                entry.value("storeSpecificId", ""), entry.value("usdPrice", 0.0)});
  }
  return catalog;
}

// `account_` reads `settings_`, not the moved-from parameter, which works because `settings_` is
// declared before it in the class. The account file itself is not read until the first successful
// initialisation.
SimulatedStore::SimulatedStore(ProductCatalog catalog, SimulatedStoreSettings settings,
                               std::filesystem::path defaultAccountFile)
    : catalog_(std::move(catalog)),
      settings_(std::move(settings)),
      account_(settings_.accountFile.value_or(std::move(defaultAccountFile))) {}

// Runs the step on the runtime's dispatcher after the delay. The callback holds the store weakly,
// so a waiting step doesn't keep it alive and is dropped when the store is gone. Steps therefore
// take the store as a parameter instead of capturing `this`.
void SimulatedStore::Later(double seconds, std::function<void(SimulatedStore&)> step) {
  auto& runtime = engine::AsyncRuntime::RequireCurrent();
  engine::ContinueAfter(runtime, seconds, &runtime.Dispatcher(), [weak = weak_from_this(), step = std::move(step)] {
    if (auto self = weak.lock()) step(*self);
  });
}

// The raw pointer is kept, so the listener must outlive the store's use of it. A later call
// replaces it at once, also for answers still waiting.
void SimulatedStore::Initialize(IStoreListener& listener) {
  listener_ = &listener;
  Later(settings_.initializationDelaySeconds, [](SimulatedStore& self) { self.AnswerInitialization(); });
}

void SimulatedStore::AnswerInitialization() {
  const auto& outcomes = settings_.initializationOutcomes;
  // The index stops at the last entry: with two outcomes, attempts 0, 1 and 2 use entries 0, 1 and
  // 1. The empty case is tested first because size() - 1 would wrap around on an empty list.
  const InitializationOutcome outcome =
      outcomes.empty() ? InitializationOutcome{} : outcomes[std::min(initializationAttempts_, outcomes.size() - 1)];
  ++initializationAttempts_;
  switch (outcome.kind) {
    case InitializationOutcomeKind::Disconnect:
      storeLog.Info("Disconnected while initialising");
      listener_->OnServiceDisconnected();
      return;
    case InitializationOutcomeKind::Failure:
      storeLog.Info("Initialisation fails: " + engine::EnumToName(outcome.reason));
      if (outcome.message) {
        listener_->OnInitializeFailed(outcome.reason, *outcome.message);
      } else {
        listener_->OnInitializeFailed(outcome.reason);
      }
      return;
    case InitializationOutcomeKind::Success:
      break;
  }
  // Loaded once per store; from then on the lists in memory lead and are written out after each
  // change. Since purchases are refused until `initialized_` is set, no new transaction can
  // overwrite a file that hasn't been read yet.
  if (!accountLoaded_) {
    account_.Load();
    accountLoaded_ = true;
  }
  initialized_ = true;
  BuildProducts();
  storeLog.Info("Initialized with " + std::to_string(products_.size()) + " products");
  listener_->OnInitialized();
  // Open transactions come after the initialisation notice, as the platform redelivers them; payments that
  // waited for this start resolve after them.
  Later(0, [](SimulatedStore& self) {
    // This order keeps an approved payment from being delivered twice: resolving adds it to the
    // open list, which the redelivery would then go through as well.
    self.DeliverOpenTransactions();
    self.ResolvePendingAtStart();
  });
}

// Owned non-consumables carry their purchase record from the start (a restore).
void SimulatedStore::BuildProducts() {
  // Rebuilt at each successful initialisation, so pointers from WithId and references into
  // Products() don't survive another one.
  products_.clear();
  for (const CatalogProduct& entry : catalog_.products) {
    StoreProduct product;
    product.id = entry.id;
    product.storeSpecificId = entry.storeSpecificId;
    product.consumable = entry.consumable;
    product.metadata = MetadataOf(entry, settings_);
    for (const StoreTransaction& owned : account_.Owned()) {
      // Only non-consumables are restored. Products with a merely open transaction get their
      // receipt later, in Deliver.
      if (owned.productId != entry.id || entry.consumable) continue;
      product.hasReceipt = true;
      product.transactionId = owned.token;
      product.restored = true;
    }
    products_.push_back(std::move(product));
  }
}

void SimulatedStore::ResolvePendingAtStart() {
  // A copy, because Resolve removes the payment from the account's list while this loop runs. A
  // payment with a timer still waiting is resolved here too; the timer then finds nothing to take.
  const auto pending = account_.Pending();
  for (const PendingPayment& payment : pending) Resolve(payment.transaction.transactionId);
}

void SimulatedStore::DeliverOpenTransactions() {
  // Confirming erases from the account's list, which would invalidate both the iteration and the
  // reference Deliver still reads after calling the listener.
  const auto open = account_.Open();  // a delivery may confirm at once
  for (const StoreTransaction& transaction : open) {
    storeLog.Info("Delivering the open transaction of " + transaction.productId + " again");
    Deliver(transaction);
  }
}

const StoreProduct* SimulatedStore::WithId(const std::string& id) const {
  const auto found = std::find_if(products_.begin(), products_.end(), [&](const auto& p) { return p.id == id; });
  return found == products_.end() ? nullptr : &*found;
}

// The cast is sound because `products_` is itself a non-const member and this method is non-const.
StoreProduct* SimulatedStore::MutableWithId(const std::string& id) { return const_cast<StoreProduct*>(WithId(id)); }

// The ids are only counted for the log: an unknown id doesn't make the fetch fail. Success is
// settled at the time of the call, not when the answer is sent.
void SimulatedStore::FetchProducts(const std::set<std::string>& ids, FetchSucceeded succeeded, FetchFailed failed) {
  const bool ok = initialized_ && settings_.fetchSucceeds;
  storeLog.Info("Fetching " + std::to_string(ids.size()) + " products");
  Later(0, [ok, succeeded = std::move(succeeded), failed = std::move(failed)](SimulatedStore&) {
    if (ok) {
      succeeded();
    } else {
      failed("ProductsUnavailable");
    }
  });
}

void SimulatedStore::FetchProduct(const std::string& id, FetchSucceeded succeeded, FetchFailed failed) {
  // erase returns 1 for a product marked by a DuplicateTransaction outcome, which fails this fetch
  // and uses up the mark, so the next one can succeed. It stands last so that a fetch failing for
  // another reason leaves the mark in place.
  const bool ok = initialized_ && settings_.fetchSucceeds && WithId(id) != nullptr && !failingRefetches_.erase(id);
  Later(0, [ok, succeeded = std::move(succeeded), failed = std::move(failed)](SimulatedStore&) {
    if (ok) {
      succeeded();
    } else {
      failed("ProductsUnavailable");
    }
  });
}

// `scripted` tells the caller whether the returned outcome counts. Without a script, mode 0 gives
// a default success, while other modes return the same value with `scripted` false and the dialog
// decides. With a script, the last entry repeats: of two entries, the third purchase gets the
// second.
PurchaseOutcome SimulatedStore::NextOutcome(bool& scripted) {
  const auto& outcomes = settings_.purchaseOutcomes;
  scripted = !outcomes.empty() || dialogMode_ == 0;
  if (outcomes.empty()) return {};
  return outcomes[std::min(purchases_++, outcomes.size() - 1)];
}

void SimulatedStore::InitiatePurchase(const std::string& productId, const std::string& payload) {
  storeLog.Info("Purchase of " + productId + " asked" + (payload.empty() ? "" : ", payload " + payload));
  const StoreProduct* product = WithId(productId);
  // Checked before NextOutcome, so a purchase refused here uses up no scripted outcome.
  if (!initialized_ || product == nullptr) {
    Later(0, [productId](SimulatedStore& self) { self.Fail(productId, PurchaseFailureReason::ProductUnavailable); });
    return;
  }
  bool scripted = false;
  const PurchaseOutcome outcome = NextOutcome(scripted);
  if (!scripted) {
    AskInDialog(productId);
    return;
  }
  Later(settings_.purchaseDelaySeconds, [productId, outcome](SimulatedStore& self) { self.Conclude(productId, outcome); });
}

// Needs a known product, since the result of WithId is dereferenced unchecked; InitiatePurchase
// has made sure of it.
void SimulatedStore::AskInDialog(const std::string& productId) {
  const StoreProduct& product = *WithId(productId);
  StoreDialogPlaceholder::Open(product.metadata.title, product.metadata.localizedPriceString, dialogMode_,
                               [weak = weak_from_this(), productId](StoreDialogChoice choice) {
                                 if (auto self = weak.lock()) self->Conclude(productId, OutcomeOfChoice(choice));
                               });
}

void SimulatedStore::Conclude(const std::string& productId, const PurchaseOutcome& outcome) {
  switch (outcome.kind) {
    case PurchaseOutcomeKind::Success: {
      StoreTransaction transaction = account_.NewTransaction(productId);
      // Stored before delivery, because the listener may confirm from within OnPurchaseCompleted
      // and Confirm looks in the open list. It also puts the purchase on disk before the game
      // hears of it, so a stop in between leads to a redelivery.
      account_.AddOpen(transaction);
      Deliver(transaction);
      return;
    }
    case PurchaseOutcomeKind::UserCancelled:
      return Fail(productId, PurchaseFailureReason::UserCancelled);
    case PurchaseOutcomeKind::PaymentDeclined:
      return Fail(productId, PurchaseFailureReason::PaymentDeclined);
    case PurchaseOutcomeKind::ProductUnavailable:
      return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    case PurchaseOutcomeKind::Pending: {
      const StoreTransaction transaction = account_.NewTransaction(productId);
      account_.AddPending({transaction, outcome.approved});
      storeLog.Info("Payment of " + productId + " pending");
      if (outcome.resolveAfterSeconds) {
        // Only the id is captured; Resolve looks the payment up again, as an initialisation may
        // have settled it meanwhile.
        Later(*outcome.resolveAfterSeconds,
              [id = transaction.transactionId](SimulatedStore& self) { self.Resolve(id); });
      }
      return;
    }
    case PurchaseOutcomeKind::DuplicateTransaction:
      if (!outcome.refetchSucceeds) failingRefetches_.insert(productId);
      return Fail(productId, PurchaseFailureReason::DuplicateTransaction);
    case PurchaseOutcomeKind::ConfirmationWithoutPurchase:
      // Nothing is stored and the listener isn't called; just the confirmation handler hears of
      // this, with success set but no purchase or token.
      ++confirmationCount_;
      if (confirmations_) {
        PurchaseConfirmation lacking;
        lacking.success = true;
        confirmations_(lacking);
      }
      return;
  }
}

// Taking the payment out first makes this safe to repeat: a second call for the same id finds
// nothing and returns. An approved payment then follows the path of an ordinary success.
void SimulatedStore::Resolve(const std::string& transactionId) {
  const auto payment = account_.TakePending(transactionId);
  if (!payment) return;
  if (!payment->approved) {
    storeLog.Info("Pending payment of " + payment->transaction.productId + " declined");
    return Fail(payment->transaction.productId, PurchaseFailureReason::PaymentDeclined);
  }
  storeLog.Info("Pending payment of " + payment->transaction.productId + " approved");
  account_.AddOpen(payment->transaction);
  Deliver(payment->transaction);
}

// A transaction whose product has left the catalogue is skipped and stays open in the account. The
// listener is told before the confirmation handler, and may already have confirmed the purchase by
// then.
void SimulatedStore::Deliver(const StoreTransaction& transaction) {
  StoreProduct* product = MutableWithId(transaction.productId);
  if (product == nullptr || listener_ == nullptr) return;
  product->hasReceipt = true;
  // The platform's transaction id is the purchase token.
  product->transactionId = transaction.token;
  product->restored = false;
  storeLog.Info("Delivering " + product->id + ", order " + IdentifierPrefix(transaction.orderId));
  listener_->OnPurchaseCompleted(*product);
  ++confirmationCount_;
  if (confirmations_) {
    PurchaseConfirmation confirmation;
    confirmation.success = true;
    // Taken from the transaction rather than the product, whose transactionId is already cleared
    // if the listener confirmed a consumable.
    confirmation.purchase = ConfirmedPurchase{product->storeSpecificId, transaction.orderId};
    confirmation.token = transaction.token;
    confirmations_(confirmation);
  }
}

void SimulatedStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
  storeLog.Info("Purchase of " + productId + " failed: " + engine::EnumToName(reason));
  if (listener_ == nullptr) return;
  if (const StoreProduct* product = WithId(productId)) return listener_->OnPurchaseFailed(*product, reason);
  // The listener takes a product by reference, so an unknown id is reported through a blank one
  // that carries only the id.
  StoreProduct unknown;
  unknown.id = productId;
  listener_->OnPurchaseFailed(unknown, reason);
}

void SimulatedStore::ConfirmPendingPurchase(const StoreProduct& product) {
  if (account_.Confirm(product.id, product.consumable)) {
    storeLog.Info("Purchase of " + product.id + " confirmed");
  } else {
    storeLog.Warning("No open purchase of " + product.id + " to confirm");
  }
  // A consumable loses its receipt so that it can be bought anew; a non-consumable keeps it as
  // proof of ownership. `product` may be this very entry, as Deliver passes it to the listener, so
  // its transactionId can change under the caller.
  StoreProduct* held = MutableWithId(product.id);
  if (held != nullptr && held->consumable) {
    held->hasReceipt = false;
    held->transactionId.clear();
  }
}

}  // namespace platform::store
