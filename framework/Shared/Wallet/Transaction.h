#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "framework/Currencies/Amount.h"
#include "framework/Currencies/ICurrencyType.h"

namespace Corvath::Wallet {

enum class TransactionType { Received = 0, Spend = 1 };

// What one change of a balance did.
struct Transaction {
  std::string Info;  // the caller's reason text
  TransactionType Type = TransactionType::Received;
  Currencies::Amount Amount;  // added, or spent with a minus sign
};

// Every change of a balance.
struct TransactionCompleted {
  const Currencies::ICurrencyType* Type = nullptr;
  Currencies::Amount Value;       // the balance after the change
  Currencies::Amount TotalSpent;  // everything ever spent from the account
  Wallet::Transaction Transaction;
};

// Asks the coin indicators to show the coin balance again.
struct UpdateCoins {};

}  // namespace Corvath::Wallet

MORDANE_ENUM_NAMES(Corvath::Wallet::TransactionType, {Corvath::Wallet::TransactionType::Received, "Received"},
                   {Corvath::Wallet::TransactionType::Spend, "Spend"});
