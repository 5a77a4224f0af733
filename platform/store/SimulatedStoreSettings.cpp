/*
 * Turns the simulated store's JSON into settings, laying it over the defaults. Load fetches the
 * JSON with the ad networks' loader and hands it to from_json, which reads plain values directly
 * and builds outcomes and prices through small readers. These share helpers that skip absent
 * members, so a file needs to name only what it changes. Null keeps the current value for plain
 * members and clears optional ones.
 */
#include "platform/store/SimulatedStoreSettings.h"

#include <stdexcept>

#include "platform/ads/AdNetworkSettings.h"

namespace platform::store {

namespace {

// Absent or null gives the fallback, but a misspelt name throws: "Sucess" under "result" ends in
// `result: unknown value "Sucess"`. That way a typing error in a test script can't pass for the
// default outcome.
template <class E>
E StoreEnumNamed(const nlohmann::json& json, const char* name, E fallback) {
  const auto found = json.find(name);
  if (found == json.end() || found->is_null()) return fallback;
  const auto parsed = engine::EnumFromName<E>(found->get<std::string>());
  if (!parsed) throw std::invalid_argument(std::string(name) + ": unknown value " + found->dump());
  return *parsed;
}

template <class T>
void ReadStoreValue(const nlohmann::json& json, const char* name, T& value) {
  if (const auto found = json.find(name); found != json.end() && !found->is_null()) found->get_to(value);
}

// Overload resolution prefers this one for optional members, where null has a meaning of its own:
// it unsets the value instead of keeping it.
template <class T>
void ReadStoreValue(const nlohmann::json& json, const char* name, std::optional<T>& value) {
  if (const auto found = json.find(name); found != json.end()) {
    value = found->is_null() ? std::nullopt : std::optional<T>(found->get<T>());
  }
}

InitializationOutcome ReadInitializationOutcome(const nlohmann::json& json) {
  InitializationOutcome outcome;
  outcome.kind = StoreEnumNamed(json, "result", outcome.kind);
  outcome.reason = StoreEnumNamed(json, "reason", outcome.reason);
  ReadStoreValue(json, "message", outcome.message);
  return outcome;
}

// For example, {"result": "Pending", "approved": false, "resolveAfterSeconds": 2} gives a payment
// declined two seconds after it went pending; without the last member it is declined at the next
// start.
PurchaseOutcome ReadPurchaseOutcome(const nlohmann::json& json) {
  PurchaseOutcome outcome;
  outcome.kind = StoreEnumNamed(json, "result", outcome.kind);
  ReadStoreValue(json, "approved", outcome.approved);
  ReadStoreValue(json, "resolveAfterSeconds", outcome.resolveAfterSeconds);
  ReadStoreValue(json, "refetchSucceeds", outcome.refetchSucceeds);
  return outcome;
}

// Starts from a blank price, so members left out are empty or 0 and don't come from the catalogue.
LocalPrice ReadLocalPrice(const nlohmann::json& json) {
  LocalPrice price;
  ReadStoreValue(json, "title", price.title);
  ReadStoreValue(json, "priceText", price.priceText);
  ReadStoreValue(json, "price", price.price);
  ReadStoreValue(json, "currency", price.currency);
  return price;
}

}  // namespace

void from_json(const nlohmann::json& json, SimulatedStoreSettings& settings) {
  ReadStoreValue(json, "initializationDelaySeconds", settings.initializationDelaySeconds);
  if (const auto outcomes = json.find("initializationOutcomes"); outcomes != json.end()) {
    // A list in the JSON replaces the current one rather than adding to it, so an empty list
    // removes the script.
    settings.initializationOutcomes.clear();
    for (const auto& outcome : *outcomes) settings.initializationOutcomes.push_back(ReadInitializationOutcome(outcome));
  }
  ReadStoreValue(json, "purchaseDelaySeconds", settings.purchaseDelaySeconds);
  if (const auto outcomes = json.find("purchaseOutcomes"); outcomes != json.end()) {
    settings.purchaseOutcomes.clear();
    for (const auto& outcome : *outcomes) settings.purchaseOutcomes.push_back(ReadPurchaseOutcome(outcome));
  }
  ReadStoreValue(json, "fetchSucceeds", settings.fetchSucceeds);
  if (const auto prices = json.find("localPrices"); prices != json.end()) {
    // Prices are merged by product id, unlike the outcome lists: other products keep their
    // entries, while a named one is replaced whole.
    for (const auto& [id, price] : prices->items()) settings.localPrices[id] = ReadLocalPrice(price);
  }
  if (const auto file = json.find("accountFile"); file != json.end()) {
    // Null returns to the default file that the store is constructed with.
    settings.accountFile = file->is_null() ? std::nullopt
                                           : std::optional<std::filesystem::path>(file->get<std::string>());
  }
}

SimulatedStoreSettings SimulatedStoreSettings::Load(const engine::ResourceStore& resources) {
  SimulatedStoreSettings settings;
  nlohmann::json json;
  // When the loader finds no JSON, the defaults are returned untouched. Errors thrown by from_json
  // pass on to the caller.
  if (ads::LoadAdNetworkJson(resources, Path, EnvironmentVariable, json)) from_json(json, settings);
  return settings;
}

}  // namespace platform::store
