#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/configs/ConfigClass.h"

namespace Corvath::Wallet {

// First-run balances by currency name, in the configuration's order.
struct WalletDefaults {
  std::vector<std::pair<std::string, int>> Currencies;
};

// Reads {"currencies": {"Coin": 100}}; an ordered JSON value keeps the members' order (a plain one sorts
// them by name). A missing "currencies" leaves the table empty.
template <class Json>
void from_json(const Json& json, WalletDefaults& defaults) {
  defaults.Currencies.clear();
  const auto found = json.find("currencies");
  if (found == json.end()) return;
  for (const auto& [name, amount] : found->items()) defaults.Currencies.emplace_back(name, amount.template get<int>());
}

// Configuration of the wallet, filled by the configuration system from "wallet_defaults".
struct WalletConfig {
  static constexpr const char* DefaultsKey = "wallet_defaults";
  WalletDefaults Defaults;

  static void DescribeConfig(Configs::ConfigDescriber<WalletConfig>& config) {
    config.Json("Defaults", &WalletConfig::Defaults, {.key = DefaultsKey});
  }
};

}  // namespace Corvath::Wallet
