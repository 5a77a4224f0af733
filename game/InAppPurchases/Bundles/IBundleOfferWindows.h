#pragma once

#include <memory>

namespace Game::InAppPurchases {

class BundleButtonWindow;
class IapBundleProduct;
class IapBundleTimer;

// Opens the windows of the bundles: the offer window for the show trackers, the claim window of a bought
// "master_bundle" for the controller, the in-level button window for its level creator.
class IBundleOfferWindows {
 public:
  virtual ~IBundleOfferWindows() = default;
  virtual bool IsOfferWindowOpen() const = 0;
  virtual void OpenOfferWindow(const IapBundleProduct& product, std::shared_ptr<IapBundleTimer> timer) = 0;
  virtual void OpenClaimWindow(const IapBundleProduct& product) = 0;
  // The open in-level button window that is not closing, or null.
  virtual BundleButtonWindow* FindButtonWindow() = 0;
  virtual BundleButtonWindow& CreateButtonWindow() = 0;
  // Whether a level is on screen: the progress window of the sort, shapes or time-attack level is open.
  virtual bool IsLevelProgressWindowOpen() = 0;
};

}  // namespace Game::InAppPurchases
