#pragma once

#include <memory>

#include "framework/Currencies/ICurrencyType.h"
#include "framework/Shared/Wallet/Account.h"
#include "framework/Shared/Wallet/WalletSave.h"

namespace Corvath::Wallet {

class IAccountFactory {
 public:
  virtual ~IAccountFactory() = default;
  // The saved account; its currency is looked up by name (CurrencyNotFoundError when unregistered).
  virtual std::shared_ptr<Account> Create(const AccountSave& saveModel) = 0;
  virtual std::shared_ptr<Account> Create(const Currencies::ICurrencyType& currency, int amount) = 0;
};

}  // namespace Corvath::Wallet
