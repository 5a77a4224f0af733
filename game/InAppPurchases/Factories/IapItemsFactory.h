/*
 * Creates the in-app products through the dependency container, behind an interface so that
 * callers need not know the container. Products come back without their configuration:
 * IapItemsProvider calls Init on bundle and ladder products before listing them.
 */
#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/Injection.h"
#include "game/InAppPurchases/InAppItems/IapBundleProduct.h"
#include "game/InAppPurchases/InAppItems/NoAdsInAppProduct.h"
#include "game/InAppPurchases/InAppItems/ProposalLadderIapProduct.h"

namespace Game::InAppPurchases {

class IIapItemsFactory {
 public:
  virtual ~IIapItemsFactory() = default;
  virtual std::shared_ptr<NoAdsInAppProduct> CreateNoAdsProduct() = 0;
  virtual std::shared_ptr<IapBundleProduct> CreateBundleProduct() = 0;
  virtual std::shared_ptr<ProposalLadderIapProduct> CreateProposalLadderProduct() = 0;
};

// Makes the products with their dependencies injected by the container.
class IapItemsFactory final : public IIapItemsFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::DiContainer>>;
  explicit IapItemsFactory(std::shared_ptr<engine::DiContainer> container) : container_(std::move(container)) {}

  std::shared_ptr<NoAdsInAppProduct> CreateNoAdsProduct() override { return Create<NoAdsInAppProduct>(); }
  std::shared_ptr<IapBundleProduct> CreateBundleProduct() override { return Create<IapBundleProduct>(); }
  std::shared_ptr<ProposalLadderIapProduct> CreateProposalLadderProduct() override {
    return Create<ProposalLadderIapProduct>();
  }
  // The shared path of the three creators; T must be a type the container can instantiate.
  template <class T>
  std::shared_ptr<T> Create() {
    return container_->Instantiate<T>();
  }

 private:
  // Shared ownership keeps the container alive for as long as the factory may still create
  // products.
  std::shared_ptr<engine::DiContainer> container_;
};

}  // namespace Game::InAppPurchases
