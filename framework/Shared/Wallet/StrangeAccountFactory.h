/*
 * Builds accounts in two ways: from a saved entry, whose currency name is first resolved through
 * the money factory, or fresh for a currency already at hand. Both ways hand the account the same
 * signal bus.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Wallet/IAccountFactory.h"

namespace Corvath::Wallet {

class StrangeAccountFactory final : public IAccountFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<Currencies::MoneyFactory>>;
  StrangeAccountFactory(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<Currencies::MoneyFactory> money)
      : signals_(std::move(signals)), money_(std::move(money)) {}

  std::shared_ptr<Account> Create(const AccountSave& saveModel) override {
    return std::make_shared<Account>(money_->TypeOf(saveModel.currency), saveModel.amount, saveModel.spent, signals_);
  }
  std::shared_ptr<Account> Create(const Currencies::ICurrencyType& currency, int amount) override {
    // The 0 is the spent total: a new account has no spending behind it, whatever amount it opens
    // with.
    return std::make_shared<Account>(currency, amount, 0, signals_);
  }

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Currencies::MoneyFactory> money_;
};

}  // namespace Corvath::Wallet
