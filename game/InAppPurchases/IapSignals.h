#pragma once

#include <functional>
#include <memory>

namespace Game::InAppPurchases {

class IInAppProduct;

// Declared by the purchases module; the bundles and the ladder fire and handle most of them.
struct IapSaverInitialized {};
struct InAppTransactionSuccessful {
  std::shared_ptr<IInAppProduct> InAppProduct;
};
struct InAppTransactionFailed {
  std::shared_ptr<IInAppProduct> InAppProduct;
};
struct TryToBuyInAppItem {
  std::shared_ptr<IInAppProduct> InAppProduct;
  std::function<void()> Action;
};
struct TryToBuyInAppItemSilently {
  std::shared_ptr<IInAppProduct> InAppProduct;
};
struct IapBundlesInitialized {};
struct BundleWindowOpened {};
struct BundleWindowClosed {};

}  // namespace Game::InAppPurchases
