#pragma once

#include <memory>
#include <string>

#include "engine/signals/SignalBus.h"
#include "framework/Currencies/Money.h"
#include "framework/Shared/Wallet/Transaction.h"

namespace Corvath::Wallet {

// The balance of one currency. Every change fires TransactionCompleted.
class Account {
 public:
  Account(const Currencies::ICurrencyType& currency, Currencies::Amount amount, Currencies::Amount spent,
          std::shared_ptr<engine::SignalBus> signals)
      : currency_(&currency), amount_(amount), spent_(spent), signals_(std::move(signals)) {}

  const Currencies::ICurrencyType& Currency() const { return *currency_; }
  Currencies::Amount GetAmount() const { return amount_; }
  Currencies::Amount Spent() const { return spent_; }

  // Any amount, whatever its sign. Money of another currency throws std::invalid_argument.
  void Add(const Currencies::Money& money, const std::string& info);
  // False, changing nothing, when the balance does not cover the price.
  bool TrySpend(const Currencies::Money& price, const std::string& info);

 private:
  void CheckCurrency(const Currencies::Money& money) const;
  void Announce(TransactionType type, Currencies::Amount amount, const std::string& info);

  const Currencies::ICurrencyType* currency_;
  Currencies::Amount amount_;
  Currencies::Amount spent_;
  std::shared_ptr<engine::SignalBus> signals_;
};

}  // namespace Corvath::Wallet
