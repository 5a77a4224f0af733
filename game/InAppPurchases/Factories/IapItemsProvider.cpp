#include "game/InAppPurchases/Factories/IapItemsProvider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Game::InAppPurchases {

IapItemsProvider::~IapItemsProvider() {
  if (listener_ != 0) store_->RemoveInitializeComplete(listener_);
}

void IapItemsProvider::Initialize() {
  listener_ = store_->AddInitializeComplete([this](bool) { OnIapStoreInitializeComplete(); });
}

void IapItemsProvider::OnIapStoreInitializeComplete() {
  if (isInitialized_) return;
  noAdsProduct_ = factory_->CreateNoAdsProduct();
  products_.push_back(noAdsProduct_);
  std::string ids;
  for (const auto& product : products_) ids += (ids.empty() ? "" : ", ") + product->Id();
  engine::Log::Info("[IAP] Products: " + ids);
  isInitialized_ = true;
  const auto listeners = initialized_;
  for (const auto& listener : listeners) listener();
}

std::shared_ptr<IInAppProduct> IapItemsProvider::GetIapProduct(const std::string& id) const {
  const auto found = std::find_if(products_.begin(), products_.end(), [&](const auto& p) { return p->Id() == id; });
  return found == products_.end() ? nullptr : *found;
}

std::shared_ptr<IInAppProduct> IapItemsProvider::FindIgnoringCase(const std::string& id) const {
  const auto found = std::find_if(products_.begin(), products_.end(),
                                  [&](const auto& p) { return engine::EqualsIgnoringCase(p->Id(), id); });
  return found == products_.end() ? nullptr : *found;
}

}  // namespace Game::InAppPurchases
