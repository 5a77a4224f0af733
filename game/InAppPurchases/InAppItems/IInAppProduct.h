#pragma once

#include <string>

namespace Game::InAppPurchases {

// A sellable store product.
class IInAppProduct {
 public:
  virtual ~IInAppProduct() = default;
  virtual std::string Id() const = 0;
  // Grants the product.
  virtual void SetBought() = 0;
  // Whether the grant removes the ads (the remove-ads product; a bundle holding "no_ads").
  virtual bool RemovesAds() const { return false; }
};

class INonConsumableInAppProduct : public IInAppProduct {};
class IConsumableIapProduct : public IInAppProduct {};

}  // namespace Game::InAppPurchases
