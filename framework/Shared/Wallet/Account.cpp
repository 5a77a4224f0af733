/*
 * Moves one currency's balance and its running total of spending, then broadcasts the new totals
 * together with the transaction that caused them.
 */
#include "framework/Shared/Wallet/Account.h"

#include <stdexcept>

namespace Corvath::Wallet {

void Account::Add(const Currencies::Money& money, const std::string& info) {
  CheckCurrency(money);
  amount_ = amount_ + money.GetAmount();
  Announce(TransactionType::Received, money.GetAmount(), info);
}

bool Account::TrySpend(const Currencies::Money& price, const std::string& info) {
  if (price.GetAmount() > amount_) return false;
  CheckCurrency(price);
  amount_ = amount_ - price.GetAmount();
  spent_ = spent_ + price.GetAmount();
  // A spend goes out as a negative amount: 30 from a balance of 100 announces 70 left and a
  // transaction of -30.
  Announce(TransactionType::Spend, Currencies::Amount(0) - price.GetAmount(), info);
  return true;
}

void Account::CheckCurrency(const Currencies::Money& money) const {
  // Types are compared by address, so an equal name on another instance does not pass.
  if (&money.Type() != currency_) {
    throw std::invalid_argument("Can not operate with currency of type " + money.Type().Name() +
                                ". Account currency type: " + currency_->Name());
  }
}

void Account::Announce(TransactionType type, Currencies::Amount amount, const std::string& info) {
  signals_->Fire(TransactionCompleted{currency_, amount_, spent_, Transaction{info, type, amount}});
}

}  // namespace Corvath::Wallet
