#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Wallet/IAccountFactory.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "framework/Shared/Wallet/WalletConfig.h"
#include "framework/Shared/Wallet/WalletSave.h"
#include "framework/saves/SaveableComponent.h"

namespace Corvath::Wallet {

// The wallet service: accounts keyed by the currency's shared instance, kept in the "Wallet" record and
// filled from "wallet_defaults" on the very first run. Changes made before a record is applied are not
// saved, and the applied record replaces every account.
class Wallet final : public Saves::SaveableComponent<WalletSave>, public IWallet {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Saves::SaveableServices>, std::shared_ptr<IAccountFactory>,
                                     std::shared_ptr<WalletConfig>, std::shared_ptr<Currencies::MoneyFactory>>;
  Wallet(std::shared_ptr<Saves::SaveableServices> saves, std::shared_ptr<IAccountFactory> accounts,
         std::shared_ptr<WalletConfig> config, std::shared_ptr<Currencies::MoneyFactory> money);

  WalletSaveLogic SaveLogic() const override { return saveLogic_; }
  void SetSaveLogic(WalletSaveLogic logic) override { saveLogic_ = logic; }
  Currencies::Amount GetAmountOf(const Currencies::ICurrencyType& type) const override;
  std::shared_ptr<Account> GetAccount(const Currencies::ICurrencyType& currency) const override;
  void Add(const Currencies::Money& money, const std::string& info) override;
  bool CanSpend(const Currencies::Money& money) const override;
  // A currency without an account is left with an empty one, even when the spend is refused.
  bool TrySpend(const Currencies::Money& money, const std::string& info) override;

  WalletSave Serialize() override;
  // A currency name that is not registered throws; the accounts read before it stay.
  void Deserialize(const WalletSave& save, Saves::UtcTime lastSaveTime) override;

 protected:
  WalletSave PrepareInitialSave() override;

 private:
  std::shared_ptr<Account> FindOrCreate(const Currencies::ICurrencyType& currency);
  void Store(const Currencies::ICurrencyType& currency, std::shared_ptr<Account> account);
  void SaveAfter(TransactionType type);

  std::vector<std::pair<const Currencies::ICurrencyType*, std::shared_ptr<Account>>> accounts_;
  WalletSaveLogic saveLogic_ = WalletSaveLogic::DoNotSave;
  std::shared_ptr<IAccountFactory> accountFactory_;
  std::shared_ptr<WalletConfig> config_;
  std::shared_ptr<Currencies::MoneyFactory> money_;
};

}  // namespace Corvath::Wallet
