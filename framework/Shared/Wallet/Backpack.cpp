/*
 * Holds money per currency outside the wallet until Refresh empties it, paying the content in if
 * asked to. Add and TrySpend both go through Set, which stores the new amount and tells the
 * listeners.
 */
#include "framework/Shared/Wallet/Backpack.h"

#include <algorithm>

namespace Corvath::Wallet {

void Backpack::Add(const Currencies::Money& money) { Set(money.Type(), Slot(money.Type()) + money.GetAmount()); }

Currencies::Amount Backpack::GetAmountOf(const Currencies::ICurrencyType& currency) { return Slot(currency); }

bool Backpack::HasAmountOf(const Currencies::Money& money) { return Slot(money.Type()) >= money.GetAmount(); }

bool Backpack::TrySpend(const Currencies::Money& money) {
  if (!HasAmountOf(money)) return false;
  Set(money.Type(), Slot(money.Type()) - money.GetAmount());
  return true;
}

std::vector<Currencies::Money> Backpack::GetContent() const {
  std::vector<Currencies::Money> content;
  for (const auto& [currency, amount] : contents_) content.emplace_back(*currency, amount);
  return content;
}

std::vector<Currencies::Money> Backpack::Refresh(bool applyContents) {
  // The copy comes before the clear, since it is both what the wallet receives and what the caller
  // gets back.
  auto content = GetContent();
  contents_.clear();
  if (applyContents) {
    for (const Currencies::Money& entry : content) {
      wallet_->Add(entry, Info);
      listeners_.Invoke(Currencies::Money(entry.Type(), 0));
    }
  }
  return content;
}

Currencies::Amount& Backpack::Slot(const Currencies::ICurrencyType& currency) {
  // A currency not seen before gets an entry of 0, even from a mere query, so GetContent can list
  // zero amounts. The returned reference points into the vector and holds only until the next new
  // entry.
  const auto found = std::ranges::find(contents_, &currency, &decltype(contents_)::value_type::first);
  if (found != contents_.end()) return found->second;
  return contents_.emplace_back(&currency, Currencies::Amount(0)).second;
}

void Backpack::Set(const Currencies::ICurrencyType& currency, Currencies::Amount amount) {
  Slot(currency) = amount;
  listeners_.Invoke(Currencies::Money(currency, amount));
}

}  // namespace Corvath::Wallet
