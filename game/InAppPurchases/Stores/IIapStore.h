/*
 * Declares what the game can ask of a store: its start-up state, local prices, ownership,
 * purchases and restores. A caller checks IsInitialized before it offers a product, fills a
 * ProductInfo to show its price, and then passes the product id to buy. The state enum also gets a
 * table of printable names at the end.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "platform/store/StoreProducts.h"

namespace Game::InAppPurchases {

enum class InitState { Uninitialized = 0, Pending = 1, Initialized = 2, Failed = 3, NotLoggedIn = 4 };

// A product's store metadata (its local price as text and as a decimal), or none.
struct ProductInfo {
  std::optional<platform::store::ProductMetadata> MetaData;
};

// The game's only door to the store.
class IIapStore {
 public:
  using InitializeCompleteListener = std::function<void(bool succeeded)>;
  using ListenerId = std::size_t;

  virtual ~IIapStore() = default;
  virtual InitState InitializationState() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool CompletedInit() const = 0;
  virtual bool FetchCompleted() const = 0;
  // The returned id is the handle to pass to RemoveInitializeComplete, since a std::function
  // cannot be compared to find it again.
  virtual ListenerId AddInitializeComplete(InitializeCompleteListener listener) = 0;
  virtual void RemoveInitializeComplete(ListenerId id) = 0;
  virtual const std::vector<platform::store::StoreProduct>& PendingProducts() const = 0;
  virtual bool NotLoggedIn() const = 0;
  virtual void Init() = 0;
  // Default 0, standard user 1, developer user 2.
  virtual void SetFakeStoreUiMode(int mode) = 0;
  // Whether the purchase was handed to the store.
  virtual bool InitiatePurchaseRequest(const std::string& iapProductId, const std::optional<std::string>& payload) = 0;
  // Pass a fresh ProductInfo for each product: an implementation may leave info untouched for an
  // id it does not know, and an old price would then remain in it.
  virtual bool GetProductInfo(const std::string& iapId, ProductInfo& info) = 0;
  virtual double GetUSDPrice(const std::string& productId) const = 0;
  virtual bool IsProductOwned(const std::string& iapId) const = 0;
  virtual void RestorePurchases() = 0;
};

}  // namespace Game::InAppPurchases

// Stands outside the namespace, so each name is fully qualified. A new state needs its own pair
// here.
MORDANE_ENUM_NAMES(Game::InAppPurchases::InitState, {Game::InAppPurchases::InitState::Uninitialized, "Uninitialized"},
                   {Game::InAppPurchases::InitState::Pending, "Pending"},
                   {Game::InAppPurchases::InitState::Initialized, "Initialized"},
                   {Game::InAppPurchases::InitState::Failed, "Failed"},
                   {Game::InAppPurchases::InitState::NotLoggedIn, "NotLoggedIn"});
