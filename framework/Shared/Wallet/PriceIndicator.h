#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Wallet/IWallet.h"

namespace Corvath::Wallet {

// A price label, green while the wallet covers the price of the priced component on its object, red when
// it does not.
class PriceIndicator final : public engine::Component {
 public:
  void Inject(std::shared_ptr<IWallet> wallet) { wallet_ = std::move(wallet); }

  // The text on the indicator's own object when none is set.
  engine::WeakRef<engine::Text> text;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<IWallet> wallet_;
};

}  // namespace Corvath::Wallet
