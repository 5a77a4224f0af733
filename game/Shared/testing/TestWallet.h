#pragma once

#include <string>
#include <vector>

#include "framework/Shared/Wallet/IWallet.h"

namespace Game::testing {

// A wallet of one balance that records the reason of each addition. It refuses every spending unless `spends`
// is set; then it spends while the balance lasts and keeps the reason of each spending.
class TestWallet final : public Corvath::Wallet::IWallet {
 public:
  Corvath::Wallet::WalletSaveLogic SaveLogic() const override { return Corvath::Wallet::WalletSaveLogic::AlwaysSave; }
  void SetSaveLogic(Corvath::Wallet::WalletSaveLogic) override {}
  Corvath::Currencies::Amount GetAmountOf(const Corvath::Currencies::ICurrencyType&) const override { return balance; }
  std::shared_ptr<Corvath::Wallet::Account> GetAccount(const Corvath::Currencies::ICurrencyType&) const override {
    return nullptr;
  }
  void Add(const Corvath::Currencies::Money& money, const std::string& reason) override {
    balance += static_cast<int>(money.GetAmount().Value());
    addReasons.push_back(reason);
  }
  bool CanSpend(const Corvath::Currencies::Money& money) const override {
    return spends && balance >= static_cast<int>(money.GetAmount().Value());
  }
  bool TrySpend(const Corvath::Currencies::Money& money, const std::string& reason) override {
    if (!CanSpend(money)) return false;
    balance -= static_cast<int>(money.GetAmount().Value());
    reasons.push_back(reason);
    return true;
  }

  int balance = 0;
  bool spends = false;
  std::vector<std::string> reasons;
  std::vector<std::string> addReasons;
};

}  // namespace Game::testing
