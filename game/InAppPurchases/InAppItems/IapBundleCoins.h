/*
 * Holds the coin amount of a bundle payment and hands it to the reward base class as the
 * calculated reward, marked as a purchase. SetAmount must come before Calculate, and Calculate
 * before Apply; the amount stays until it is set again.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Injection.h"
#include "game/Shared/Currencies/CoinsReward.h"

namespace Game::InAppPurchases {

// Pays the coins of a bought bundle: the amount is set by the bundle before each payment.
class IapBundleCoins final : public CoinsReward<ICoinsReward> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Wallet::IWallet>,
                                     std::shared_ptr<Corvath::Currencies::MoneyFactory>>;
  IapBundleCoins(std::shared_ptr<Corvath::Wallet::IWallet> wallet, std::shared_ptr<Corvath::Currencies::MoneyFactory> money)
      : CoinsReward(std::move(wallet), std::move(money)) {
    SetAdditionalSourceInfo("IapPurchase");
  }

  Game::CoinSource CoinSource() const override { return CoinSource::Purchase; }
  float Count() const { return static_cast<float>(amount_); }
  static constexpr float MinCount = 0;
  bool IsAvailable() const { return true; }
  // The cast drops the fraction: 99.9 becomes 99.
  void SetAmount(float value) { amount_ = static_cast<std::int32_t>(value); }
  void ApplyPurchase() {
    Calculate();
    Apply();
  }

 protected:
  std::int32_t CalculateReward() override { return amount_; }

 private:
  std::int32_t amount_ = 0;
};

}  // namespace Game::InAppPurchases
