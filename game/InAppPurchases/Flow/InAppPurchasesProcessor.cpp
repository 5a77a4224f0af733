/*
 * Checks a delivered purchase against the saved receipts, finds its product, runs the grant, then
 * stores the receipt and fires ProductPurchased. The result of ProcessInAppPurchase says whether
 * the purchase is settled: true for a grant made now or earlier, false when no product matched or
 * the grant threw, in which case no receipt is added.
 */
#include "game/InAppPurchases/Flow/InAppPurchasesProcessor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/Shared/ShellSignals.h"
#include "platform/device/DeviceBridge.h"
#include "platform/store/StoreDialogPlaceholder.h"

namespace Game::InAppPurchases {

InAppPurchasesProcessor::~InAppPurchasesProcessor() {
  // The callback captures this, so it must not outlive the processor; 0 means Initialize has not
  // registered one.
  if (listener_ != 0) store_->RemoveInitializeComplete(listener_);
}

void InAppPurchasesProcessor::Initialize() {
  listener_ = store_->AddInitializeComplete([this](bool) {
    store_->SetFakeStoreUiMode(platform::store::StoreDialogPlaceholder::DeveloperMode);
    iapInitialized_ = true;
  });
}

std::shared_ptr<IInAppProduct> InAppPurchasesProcessor::ProductFor(const std::string& id) const {
  // Listed products win. An id such as "OLD_REMOVE_ADS" that matches only the remove-ads list
  // yields the current remove-ads product, which is null until the provider has built it.
  if (auto listed = items_->FindIgnoringCase(id)) return listed;
  const auto& noAdsIds = configs_->NoAdsOfferConfigs.NoAdsProductsList;
  const bool removesAds = std::any_of(noAdsIds.begin(), noAdsIds.end(),
                                      [&](const std::string& noAdsId) { return engine::EqualsIgnoringCase(noAdsId, id); });
  return removesAds ? items_->NoAdsProduct() : nullptr;
}

bool InAppPurchasesProcessor::ProcessInAppPurchase(const platform::store::StoreProduct& product, const std::string&) {
  // Tested before the lookup, so a repeated transaction is settled even if its product is no
  // longer listed.
  if (saver_->HasReceipt(product.transactionId)) {
    engine::Log::Warning("[IAP Processor] Item = " + product.id + " was granted before (transaction " +
                         platform::IdentifierPrefix(product.transactionId) + "); confirming it only.");
    return true;
  }
  const std::shared_ptr<IInAppProduct> item = ProductFor(product.id);
  if (!item) {
    engine::Log::Warning("[IAP Processor] Couldn't find bought item = " + product.id + ".");
    return false;
  }
  try {
    item->SetBought();
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("[IAP Processor] Got exception in post-processing purchase (non-critical part):\n ") +
                         error.what());
    return false;
  }
  Grant(*item, product);
  return true;
}

// The grant ran: its receipt goes into the save with it, whatever the handlers of the signal do.
void InAppPurchasesProcessor::Grant(IInAppProduct& item, const platform::store::StoreProduct& bought) {
  // The receipt keeps the id the store sold, while the signal carries the product's own id; the
  // two can differ for an older remove-ads id.
  saver_->AddReceipt({bought.transactionId, bought.id, item.RemovesAds()});
  const std::string id = item.Id();
  try {
    signals_->Fire(ProductPurchased{id, bought.restored, store_->GetUSDPrice(bought.id)});
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("[IAP Processor] Got exception in post-processing purchase (non-critical part):\n ") +
                         error.what());
  }
  if (engine::EqualsIgnoringCase(id, bought.id)) {
    engine::Log::Warning("[IAP Processor] Item = " + id + " bought.");
  } else {
    engine::Log::Warning("[IAP Processor] Item = " + id + " bought. is restored = " + (bought.restored ? "True" : "False"));
  }
}

}  // namespace Game::InAppPurchases
