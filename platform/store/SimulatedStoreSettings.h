#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/resources/ResourceStore.h"
#include "platform/store/StoreProducts.h"

namespace platform::store {

// How one initialisation attempt of the simulated store ends.
enum class InitializationOutcomeKind { Success = 0, Failure = 1, Disconnect = 2 };

struct InitializationOutcome {
  InitializationOutcomeKind kind = InitializationOutcomeKind::Success;
  InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable;
  // A failure without a message is told through the listener's short form.
  std::optional<std::string> message;
};

// How one purchase ends.
enum class PurchaseOutcomeKind {
  Success = 0,
  UserCancelled = 1,
  PaymentDeclined = 2,
  ProductUnavailable = 3,
  // Waits for the payment: approved or declined after resolveAfterSeconds, or at the next start when unset.
  Pending = 4,
  DuplicateTransaction = 5,
  // The platform confirms a purchase but the confirmation carries none.
  ConfirmationWithoutPurchase = 6,
};

struct PurchaseOutcome {
  PurchaseOutcomeKind kind = PurchaseOutcomeKind::Success;
  bool approved = true;
  std::optional<double> resolveAfterSeconds;
  // DuplicateTransaction: whether the fetch of the product that follows succeeds.
  bool refetchSucceeds = true;
};

// The player's local price of a product.
struct LocalPrice {
  std::string title;
  std::string priceText;
  double price = 0;
  std::string currency;
};

// How the simulated store behaves. Tests and testers set it in the settings asset or in the JSON file that
// MORDANE_SIMULATED_STORE_SETTINGS names.
struct SimulatedStoreSettings {
  static constexpr std::string_view Path = "Settings/SimulatedStoreSettings";
  static constexpr const char* EnvironmentVariable = "MORDANE_SIMULATED_STORE_SETTINGS";
  static constexpr const char* DefaultAccountFileName = "store-account.json";

  double initializationDelaySeconds = 0.5;
  // One per attempt, in turn; the last one answers every later attempt. Empty: every attempt succeeds.
  std::vector<InitializationOutcome> initializationOutcomes;
  double purchaseDelaySeconds = 0.2;
  // One per purchase, in turn; the last one answers every later purchase. Empty: the dialog mode decides
  // (0 buys at once; 1 and 2 show the store's dialog).
  std::vector<PurchaseOutcome> purchaseOutcomes;
  bool fetchSucceeds = true;
  // Products without an entry are titled by their id and priced in dollars from the catalogue.
  std::map<std::string, LocalPrice> localPrices;
  // The account survives a reinstall: unset, it is the data folder's DefaultAccountFileName.
  std::optional<std::filesystem::path> accountFile;

  // The environment variable's file or the settings asset when there is one, the defaults above otherwise.
  static SimulatedStoreSettings Load(const engine::ResourceStore& resources);
};

// Members absent from the JSON keep their values; an unknown enumeration name throws std::invalid_argument.
void from_json(const nlohmann::json& json, SimulatedStoreSettings& settings);

}  // namespace platform::store

MORDANE_ENUM_NAMES(platform::store::InitializationOutcomeKind,
                   {platform::store::InitializationOutcomeKind::Success, "Success"},
                   {platform::store::InitializationOutcomeKind::Failure, "Failure"},
                   {platform::store::InitializationOutcomeKind::Disconnect, "Disconnect"});
MORDANE_ENUM_NAMES(platform::store::PurchaseOutcomeKind, {platform::store::PurchaseOutcomeKind::Success, "Success"},
                   {platform::store::PurchaseOutcomeKind::UserCancelled, "UserCancelled"},
                   {platform::store::PurchaseOutcomeKind::PaymentDeclined, "PaymentDeclined"},
                   {platform::store::PurchaseOutcomeKind::ProductUnavailable, "ProductUnavailable"},
                   {platform::store::PurchaseOutcomeKind::Pending, "Pending"},
                   {platform::store::PurchaseOutcomeKind::DuplicateTransaction, "DuplicateTransaction"},
                   {platform::store::PurchaseOutcomeKind::ConfirmationWithoutPurchase, "ConfirmationWithoutPurchase"});
