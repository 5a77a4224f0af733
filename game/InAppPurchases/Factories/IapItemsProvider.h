#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "game/InAppPurchases/Factories/IapItemsFactory.h"
#include "game/InAppPurchases/InAppItems/IInAppProduct.h"
#include "game/InAppPurchases/Stores/IIapStore.h"
#include "game/Shared/Configs/IapConfigs/IapConfigs.h"

namespace Game::InAppPurchases {

// The sellable products, built once, at the end of the gateway's first initialisation attempt: the
// remove-ads product, the offer bundles and the ladder's proposals sold in the store.
class IapItemsProvider final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IIapStore>, std::shared_ptr<IIapItemsFactory>,
                                     std::shared_ptr<IapConfigs>, std::shared_ptr<InAppPurchasesSaver>>;
  IapItemsProvider(std::shared_ptr<IIapStore> store, std::shared_ptr<IIapItemsFactory> factory,
                   std::shared_ptr<IapConfigs> configs, std::shared_ptr<InAppPurchasesSaver> saver)
      : store_(std::move(store)), factory_(std::move(factory)), configs_(std::move(configs)), saver_(std::move(saver)) {}
  ~IapItemsProvider() override;

  void Initialize() override;

  const std::vector<std::shared_ptr<IInAppProduct>>& IapProducts() const { return products_; }
  const std::shared_ptr<NoAdsInAppProduct>& NoAdsProduct() const { return noAdsProduct_; }
  bool IsInitialized() const { return isInitialized_; }
  void AddInitializedListener(std::function<void()> listener) { initialized_.push_back(std::move(listener)); }
  // For the products of the features that sell through the store besides the remove-ads product.
  void AddProduct(std::shared_ptr<IInAppProduct> product) { products_.push_back(std::move(product)); }

  // Exact (case-sensitive).
  std::shared_ptr<IInAppProduct> GetIapProduct(const std::string& id) const;
  // Ignoring case; the first of the list.
  std::shared_ptr<IInAppProduct> FindIgnoringCase(const std::string& id) const;

 private:
  void OnIapStoreInitializeComplete();
  void AddBundleProducts();
  void AddProposalLadderProducts();

  std::shared_ptr<IIapStore> store_;
  std::shared_ptr<IIapItemsFactory> factory_;
  std::shared_ptr<IapConfigs> configs_;
  std::shared_ptr<InAppPurchasesSaver> saver_;
  IIapStore::ListenerId listener_ = 0;
  std::vector<std::shared_ptr<IInAppProduct>> products_;
  std::shared_ptr<NoAdsInAppProduct> noAdsProduct_;
  std::vector<std::function<void()>> initialized_;
  bool isInitialized_ = false;
};

}  // namespace Game::InAppPurchases
