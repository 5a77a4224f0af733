#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/resources/ResourceStore.h"

namespace platform::store {

// One product of the catalogue packaged with the app.
struct CatalogProduct {
  std::string id;
  bool consumable = false;
  std::string storeSpecificId;
  // The reference price in US dollars.
  double usdPrice = 0;
};

// The packaged catalogue, "Store/ProductCatalog".
struct ProductCatalog {
  static constexpr std::string_view Path = "Store/ProductCatalog";

  std::vector<CatalogProduct> products;

  // The first product of that id (exact), or none.
  const CatalogProduct* Find(std::string_view id) const;
  // Empty when the resource store has no catalogue.
  static ProductCatalog Load(const engine::ResourceStore& resources);
};

// What the store shows of a product: its title and its price in the player's currency.
struct ProductMetadata {
  std::string title;
  std::string description;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

// The store's view of one product and of its purchase record, when it has one.
struct StoreProduct {
  std::string id;
  std::string storeSpecificId;
  bool consumable = false;
  bool availableToPurchase = true;
  bool definitionEnabled = true;
  ProductMetadata metadata;
  bool hasReceipt = false;
  std::string transactionId;
  // The record came from an earlier install or session, not from a purchase of this one.
  bool restored = false;
};

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

// The platform's confirmation of a completed purchase.
struct ConfirmedPurchase {
  std::string storeSpecificProductId;
  std::string orderId;
};
struct PurchaseConfirmation {
  bool success = false;
  std::optional<ConfirmedPurchase> purchase;
  std::string token;
  std::string failureDescription;
};

}  // namespace platform::store

MORDANE_ENUM_NAMES(platform::store::InitializationFailureReason,
                   {platform::store::InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
                   {platform::store::InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
                   {platform::store::InitializationFailureReason::AppNotKnown, "AppNotKnown"});
MORDANE_ENUM_NAMES(platform::store::PurchaseFailureReason,
                   {platform::store::PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
                   {platform::store::PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
                   {platform::store::PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
                   {platform::store::PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
                   {platform::store::PurchaseFailureReason::UserCancelled, "UserCancelled"},
                   {platform::store::PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
                   {platform::store::PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
                   {platform::store::PurchaseFailureReason::Unknown, "Unknown"});
