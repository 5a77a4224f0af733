/*
 * Finds a currency's icon by comparing names as text in a linear scan.
 */
#include "framework/Shared/Wallet/WalletIcons.h"

#include <algorithm>
#include <stdexcept>

namespace Corvath::Wallet {

const std::string& WalletIcons::IconByType(const Currencies::ICurrencyType& type) const {
  const std::string name = type.Name();
  const auto found = std::ranges::find(icons, name, &TypedIcon::type);
  if (found == icons.end()) throw std::out_of_range("No icon for the currency \"" + name + "\"");
  // The reference points into icons and is valid only while that list stays unchanged.
  return found->icon;
}

}  // namespace Corvath::Wallet
