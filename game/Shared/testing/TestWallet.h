#pragma once

#include <string>

#include "framework/Shared/Wallet/IWallet.h"

namespace Game::testing {

// A wallet of one balance that records what is added.
class TestWallet final : public Corvath::Wallet::IWallet {
 public:
  Corvath::Wallet::WalletSaveLogic SaveLogic() const override { return Corvath::Wallet::WalletSaveLogic::AlwaysSave; }
  void SetSaveLogic(Corvath::Wallet::WalletSaveLogic) override {}
  Corvath::Currencies::Amount GetAmountOf(const Corvath::Currencies::ICurrencyType&) const override { return balance; }
  std::shared_ptr<Corvath::Wallet::Account> GetAccount(const Corvath::Currencies::ICurrencyType&) const override {
    return nullptr;
  }
  void Add(const Corvath::Currencies::Money& money, const std::string&) override {
    balance += static_cast<int>(money.GetAmount().Value());
  }
  bool CanSpend(const Corvath::Currencies::Money&) const override { return false; }
  bool TrySpend(const Corvath::Currencies::Money&, const std::string&) override { return false; }

  int balance = 0;
};

}  // namespace Game::testing
