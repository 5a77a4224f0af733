#pragma once

#include <memory>

namespace Game::InAppPurchases {

class IapBundleProduct;
class IapBundleTimer;

// Opens the windows of the bundles: the offer window for the show trackers, the claim window of a bought
// "master_bundle" for the controller.
class IBundleOfferWindows {
 public:
  virtual ~IBundleOfferWindows() = default;
  virtual bool IsOfferWindowOpen() const = 0;
  virtual void OpenOfferWindow(const IapBundleProduct& product, std::shared_ptr<IapBundleTimer> timer) = 0;
  virtual void OpenClaimWindow(const IapBundleProduct& product) = 0;
};

}  // namespace Game::InAppPurchases
