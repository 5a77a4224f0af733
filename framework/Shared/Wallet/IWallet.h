#pragma once

#include <memory>
#include <string>

#include "engine/core/EnumNames.h"
#include "framework/Currencies/Money.h"
#include "framework/Shared/Wallet/Account.h"

namespace Corvath::Wallet {

enum class WalletSaveLogic { DoNotSave = 0, SaveOnlyAfterSpent = 1, AlwaysSave = 2 };

// The player's balances, one account per currency; the only place that adds or spends money. Every change
// carries the caller's reason text and fires TransactionCompleted.
class IWallet {
 public:
  virtual ~IWallet() = default;
  virtual WalletSaveLogic SaveLogic() const = 0;
  virtual void SetSaveLogic(WalletSaveLogic logic) = 0;
  // 0 when the currency has no account (none is made).
  virtual Currencies::Amount GetAmountOf(const Currencies::ICurrencyType& type) const = 0;
  // Null when the currency has no account.
  virtual std::shared_ptr<Account> GetAccount(const Currencies::ICurrencyType& currency) const = 0;
  virtual void Add(const Currencies::Money& money, const std::string& info) = 0;
  virtual bool CanSpend(const Currencies::Money& money) const = 0;
  virtual bool TrySpend(const Currencies::Money& money, const std::string& info) = 0;
};

}  // namespace Corvath::Wallet

MORDANE_ENUM_NAMES(Corvath::Wallet::WalletSaveLogic, {Corvath::Wallet::WalletSaveLogic::DoNotSave, "DoNotSave"},
                   {Corvath::Wallet::WalletSaveLogic::SaveOnlyAfterSpent, "SaveOnlyAfterSpent"},
                   {Corvath::Wallet::WalletSaveLogic::AlwaysSave, "AlwaysSave"});
