#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "framework/Shared/Wallet/Transaction.h"

namespace Corvath::Wallet {

// A label that shows one currency's balance in its short form and counts up or down to every new balance.
class CurrencyIndicator final : public engine::Component {
 public:
  // The roulette's coin gift animates its own coins and then asks for UpdateCoins.
  static constexpr const char* RouletteGiftInfo = "CoinsRouletteGift";

  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IWallet> wallet,
              std::shared_ptr<Currencies::MoneyFactory> money);

  std::string currencyName = "Coin";
  // Where the balance is written; the text on the indicator's own object when none is set.
  engine::WeakRef<engine::Text> counter;
  float duration = 1;
  engine::Ease ease = engine::Ease::Linear;

  // Shows `amount` at once.
  void UpdateValue(double amount);
  // The value shown at this moment.
  double Value() const { return value_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTransaction(const TransactionCompleted& signal);
  void OnUpdateCoins();
  void CountTo(double target);

  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<IWallet> wallet_;
  std::shared_ptr<Currencies::MoneyFactory> money_;
  const Currencies::ICurrencyType* currency_ = nullptr;
  double value_ = 0;
  engine::Tween counting_;
  engine::Subscription transactions_;
  engine::Subscription updates_;
};

}  // namespace Corvath::Wallet
