/*
 * Builds the list of in-app products once the store reports that its initialization is complete,
 * then answers lookups by id from it. Initialize must run first to register for that report; until
 * it arrives nothing here fills the list. The no-ads product goes in first, then bundles, then
 * ladder proposals, and waiting listeners are told last.
 */
#include "game/InAppPurchases/Factories/IapItemsProvider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Game::InAppPurchases {

// The registered callback captures `this`, so it has to be removed before the object goes; 0 is
// taken as no registration.
IapItemsProvider::~IapItemsProvider() {
  if (listener_ != 0) store_->RemoveInitializeComplete(listener_);
}

void IapItemsProvider::Initialize() {
  // The bool passed by the store is ignored, so the products are built whatever its value.
  listener_ = store_->AddInitializeComplete([this](bool) { OnIapStoreInitializeComplete(); });
}

void IapItemsProvider::OnIapStoreInitializeComplete() {
  // A repeated report would otherwise append every product a second time.
  if (isInitialized_) return;
  noAdsProduct_ = factory_->CreateNoAdsProduct();
  products_.push_back(noAdsProduct_);
  AddBundleProducts();
  AddProposalLadderProducts();
  std::string ids;
  for (const auto& product : products_) ids += (ids.empty() ? "" : ", ") + product->Id();
  engine::Log::Info("[IAP] Products: " + ids);
  // Set before the listeners run, so that one asking during its call finds the provider ready.
  isInitialized_ = true;
  // Iterating over a copy lets a listener change the registrations without invalidating the loop;
  // one added meanwhile is not called in this pass.
  const auto listeners = initialized_;
  for (const auto& listener : listeners) listener();
}

// By category, in the order the categories first occur: a category with an owned bundle, or with none
// available, is left out whole; otherwise every bundle of it, available or not, becomes a product.
void IapItemsProvider::AddBundleProducts() {
  // A vector of groups keeps the configuration's order. Each group is created with one bundle, so
  // front() is valid.
  std::vector<std::vector<const IapBundleConfig*>> categories;
  for (const IapBundleConfig& bundle : configs_->IapProductsConfig.IapProductBundles) {
    const auto found = std::find_if(categories.begin(), categories.end(),
                                    [&](const auto& group) { return group.front()->Category == bundle.Category; });
    if (found == categories.end()) {
      categories.push_back({&bundle});
    } else {
      found->push_back(&bundle);
    }
  }
  for (const auto& category : categories) {
    const auto owned = [&](const IapBundleConfig* b) { return store_->IsProductOwned(b->Id); };
    const auto available = [](const IapBundleConfig* b) { return b->IsAvailable; };
    // Take bundles A, unavailable, and B, available: with neither owned both become products, with
    // A owned neither does. This is decided once, so a later purchase does not shorten the list.
    if (std::any_of(category.begin(), category.end(), owned) ||
        std::none_of(category.begin(), category.end(), available)) {
      continue;
    }
    for (const IapBundleConfig* bundle : category) {
      auto product = factory_->CreateBundleProduct();
      saver_->GetBundleSave(bundle->Id);
      const IapBundleOfferConfig* offer = configs_->GetIapBundleOffer(bundle->Id);
      // A bundle without an offer entry is still listed, initialized with no offer.
      product->Init(*bundle, offer ? std::optional<IapBundleOfferConfig>(*offer) : std::nullopt);
      products_.push_back(std::move(product));
    }
  }
}

// One product for every proposal of the ladder with a store product id, in the ladder's order.
void IapItemsProvider::AddProposalLadderProducts() {
  for (const LadderProposal& proposal : configs_->ProposalsLaddersConfig.MasterProposalLadderConfig.Proposals) {
    if (proposal.IapProductId.empty()) continue;
    auto product = factory_->CreateProposalLadderProduct();
    product->Init(proposal);
    products_.push_back(std::move(product));
  }
}

// Case must match exactly; the first match in list order wins, and null means no such product.
std::shared_ptr<IInAppProduct> IapItemsProvider::GetIapProduct(const std::string& id) const {
  const auto found = std::find_if(products_.begin(), products_.end(), [&](const auto& p) { return p->Id() == id; });
  return found == products_.end() ? nullptr : *found;
}

// If two ids differ only in case, the one listed earlier is returned.
std::shared_ptr<IInAppProduct> IapItemsProvider::FindIgnoringCase(const std::string& id) const {
  const auto found = std::find_if(products_.begin(), products_.end(),
                                  [&](const auto& p) { return engine::EqualsIgnoringCase(p->Id(), id); });
  return found == products_.end() ? nullptr : *found;
}

}  // namespace Game::InAppPurchases
