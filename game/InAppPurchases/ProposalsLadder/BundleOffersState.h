#pragma once

#include "engine/di/Injection.h"
#include "engine/di/Lazy.h"

namespace Game::InAppPurchases {

class IapBundlesController;

// What the offer ladder reads of the offer bundles.
class IBundleOffersState {
 public:
  virtual ~IBundleOffersState() = default;
  // The bundles' start-up pass has run (IapBundlesInitialized was fired).
  virtual bool IsInitialized() const = 0;
  virtual bool IsAnyBundleRunning() const = 0;
};

// The bundle controller's answers. Lazy: the bundles ask the ladder whether it runs.
class BundleOffersState final : public IBundleOffersState {
 public:
  using Inject = engine::Constructor<engine::Lazy<IapBundlesController>>;
  explicit BundleOffersState(engine::Lazy<IapBundlesController> bundles) : bundles_(std::move(bundles)) {}

  bool IsInitialized() const override;
  bool IsAnyBundleRunning() const override;

 private:
  engine::Lazy<IapBundlesController> bundles_;
};

}  // namespace Game::InAppPurchases
