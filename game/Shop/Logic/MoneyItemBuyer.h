#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/Shop/Logic/IItemBuyer.h"

namespace Game::Shop {

// Pays an item's coin price from the wallet. The price rule is the purchase data provider's, read from the
// item itself: the shop holds this buyer, so it must not hold the shop back.
class MoneyItemBuyer final : public ItemBuyer {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Wallet::IWallet>,
                                     std::shared_ptr<Corvath::Currencies::MoneyFactory>>;
  MoneyItemBuyer(std::shared_ptr<Corvath::Wallet::IWallet> wallet, std::shared_ptr<Corvath::Currencies::MoneyFactory> money)
      : wallet_(std::move(wallet)), money_(std::move(money)) {}

  bool CanBuy(const IShopItem& shopItem) override;
  engine::Task<bool> TryBuy(const IShopItem& shopItem) override;

 private:
  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_;
};

}  // namespace Game::Shop
