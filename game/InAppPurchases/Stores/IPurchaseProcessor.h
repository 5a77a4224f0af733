#pragma once

#include <string>

#include "platform/store/StoreProducts.h"

namespace Game::InAppPurchases {

class IPurchaseProcessor {
 public:
  virtual ~IPurchaseProcessor() = default;
  // Grants the product of a confirmed purchase, or finds it granted before; true when the store may be told
  // the purchase is complete once the grant is in the save file.
  virtual bool ProcessInAppPurchase(const platform::store::StoreProduct& product, const std::string& storeId) = 0;
};

}  // namespace Game::InAppPurchases
