/*
 * Passes each balance change to the account of its currency and, once the account has carried it
 * out, decides whether a save is due. Accounts are made on the first add or spend, while the const
 * queries make none. Loading bypasses Add: it clears the list and stores accounts built from the
 * record.
 */
#include "framework/Shared/Wallet/Wallet.h"

#include <algorithm>

#include "framework/saves/SaveRanges.h"

namespace Corvath::Wallet {

Wallet::Wallet(std::shared_ptr<Saves::SaveableServices> saves, std::shared_ptr<IAccountFactory> accounts,
               std::shared_ptr<WalletConfig> config, std::shared_ptr<Currencies::MoneyFactory> money)
    : SaveableComponent(std::move(saves)),
      accountFactory_(std::move(accounts)),
      config_(std::move(config)),
      money_(std::move(money)) {}

Currencies::Amount Wallet::GetAmountOf(const Currencies::ICurrencyType& type) const {
  const auto account = GetAccount(type);
  return account ? account->GetAmount() : Currencies::Amount(0);
}

std::shared_ptr<Account> Wallet::GetAccount(const Currencies::ICurrencyType& currency) const {
  // Compares addresses, not names, so callers must pass the currency's shared instance; another
  // object with the same name would find nothing.
  const auto found = std::ranges::find(accounts_, &currency, &decltype(accounts_)::value_type::first);
  return found == accounts_.end() ? nullptr : found->second;
}

void Wallet::Add(const Currencies::Money& money, const std::string& info) {
  FindOrCreate(money.Type())->Add(money, info);
  SaveAfter(TransactionType::Received);
}

bool Wallet::CanSpend(const Currencies::Money& money) const {
  // A currency without an account counts as 0, so a price of 0 can be paid in it.
  return GetAmountOf(money.Type()) >= money.GetAmount();
}

bool Wallet::TrySpend(const Currencies::Money& money, const std::string& info) {
  // A refused spend returns before SaveAfter, so it never asks for a save.
  if (!FindOrCreate(money.Type())->TrySpend(money, info)) return false;
  SaveAfter(TransactionType::Spend);
  return true;
}

WalletSave Wallet::Serialize() {
  WalletSave save;
  for (const auto& [currency, account] : accounts_) {
    save.accounts.push_back({currency->Name(), account->GetAmount().Value(), account->Spent().Value()});
  }
  return save;
}

void Wallet::Deserialize(const WalletSave& save, Saves::UtcTime) {
  // Set before the entries are read, so it holds even when an unknown currency throws midway; it
  // also overrides an earlier SetSaveLogic.
  saveLogic_ = WalletSaveLogic::AlwaysSave;
  accounts_.clear();
  // Each entry is copied because the record is const and its numbers may be corrected below.
  for (AccountSave saved : save.accounts) {
    // No account holds or has spent less than nothing.
    saved.amount = Saves::SavedAtLeast(saved.amount, 0.0, "Wallet", saved.currency + ".amount");
    saved.spent = Saves::SavedAtLeast(saved.spent, 0.0, "Wallet", saved.currency + ".spent");
    Store(money_->TypeOf(saved.currency), accountFactory_->Create(saved));
  }
}

WalletSave Wallet::PrepareInitialSave() {
  WalletSave save;
  for (const auto& [name, amount] : config_->Defaults.Currencies) save.accounts.push_back({name, double(amount), 0.0});
  return save;
}

// Shared, so that a subscriber replacing the accounts mid-transaction cannot free the one in use.
std::shared_ptr<Account> Wallet::FindOrCreate(const Currencies::ICurrencyType& currency) {
  if (auto account = GetAccount(currency)) return account;
  Store(currency, accountFactory_->Create(currency, 0));
  // The lookup above found nothing, so Store has appended and the new account is the last one.
  return accounts_.back().second;
}

// A later entry of the same currency replaces the earlier one in its place.
void Wallet::Store(const Currencies::ICurrencyType& currency, std::shared_ptr<Account> account) {
  const auto found = std::ranges::find(accounts_, &currency, &decltype(accounts_)::value_type::first);
  if (found != accounts_.end()) {
    found->second = std::move(account);
  } else {
    accounts_.emplace_back(&currency, std::move(account));
  }
}

void Wallet::SaveAfter(TransactionType type) {
  // With SaveOnlyAfterSpent a received 5 schedules nothing and a spent 5 does.
  const bool save = saveLogic_ == WalletSaveLogic::AlwaysSave ||
                    (type == TransactionType::Spend && saveLogic_ == WalletSaveLogic::SaveOnlyAfterSpent);
  if (save) ScheduleSave();
}

}  // namespace Corvath::Wallet
