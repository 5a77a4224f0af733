/*
 * A store double that is ready from the start and needs no Init. Tests fill prices before a view
 * asks for them, and read asked afterwards to see which ids were requested, in order. It completes
 * no purchase, so ownership and ads stay as they were after a request.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/InAppPurchases/Stores/IIapStore.h"

namespace Game::InAppPurchases::testing {

// An initialised store that knows the local prices it is given and notes the purchases asked.
class PricedStore final : public IIapStore {
 public:
  InitState InitializationState() const override { return InitState::Initialized; }
  bool IsInitialized() const override { return true; }
  bool CompletedInit() const override { return true; }
  bool FetchCompleted() const override { return true; }
  // The listener is dropped and never called; the fixed id is enough because removal does nothing.
  ListenerId AddInitializeComplete(InitializeCompleteListener) override { return 1; }
  void RemoveInitializeComplete(ListenerId) override {}
  const std::vector<platform::store::StoreProduct>& PendingProducts() const override { return none_; }
  bool NotLoggedIn() const override { return false; }
  void Init() override {}
  void SetFakeStoreUiMode(int) override {}
  bool InitiatePurchaseRequest(const std::string& id, const std::optional<std::string>&) override {
    asked.push_back(id);
    return true;
  }
  // An unknown id leaves info as it came, so the result is false only if the caller passed it in
  // empty.
  bool GetProductInfo(const std::string& id, ProductInfo& info) override {
    const auto found = prices.find(id);
    if (found != prices.end()) info.MetaData = found->second;
    return info.MetaData.has_value();
  }
  double GetUSDPrice(const std::string&) const override { return 0; }
  bool IsProductOwned(const std::string&) const override { return false; }
  void RestorePurchases() override {}

  std::map<std::string, platform::store::ProductMetadata> prices;
  std::vector<std::string> asked;

 private:
  std::vector<platform::store::StoreProduct> none_;
};

}  // namespace Game::InAppPurchases::testing
