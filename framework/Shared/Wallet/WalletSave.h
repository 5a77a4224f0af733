/*
 * Defines the stored form of the wallet as a list of plain accounts and ties it to its record key.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Corvath::Wallet {

struct AccountSave {
  // Stored as text because the wallet tells currencies apart by address, which means nothing after
  // a restart.
  std::string currency;  // the currency's name
  double amount = 0.0;
  double spent = 0.0;
};
CORVATH_SAVE_FIELDS(AccountSave, currency, amount, spent)

struct WalletSave : Saves::ISaveComponent {
  std::vector<AccountSave> accounts;
};
CORVATH_SAVE_FIELDS(WalletSave, accounts)

}  // namespace Corvath::Wallet

CORVATH_SAVE_COMPONENT(Corvath::Wallet::WalletSave, "Wallet");
