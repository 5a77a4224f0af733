#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/Currencies/ICurrencyType.h"

namespace Corvath::Wallet {

struct TypedIcon {
  std::string type;  // a currency name
  std::string icon;  // a sprite name
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TypedIcon, type, icon)

// The images of the currencies, a designer asset.
struct WalletIcons {
  std::vector<TypedIcon> icons;

  // The icon of the first entry for the currency; std::out_of_range naming it when there is none.
  const std::string& IconByType(const Currencies::ICurrencyType& type) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WalletIcons, icons)

}  // namespace Corvath::Wallet
