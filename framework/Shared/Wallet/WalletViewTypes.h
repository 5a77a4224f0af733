#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Corvath::Wallet {

// The wallet's view components as templates name them, injected from the application container as the
// template is built:
//   CurrencyIndicator {currencyName, counter: path of its Text, duration, ease: "Linear", "OutQuad", ...}
//   PriceIndicator {text: path of its Text}
// A missing text path means the Text on the component's own object.
struct WalletViewTypes {
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Corvath::Wallet
