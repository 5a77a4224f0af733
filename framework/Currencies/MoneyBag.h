/*
 * Holds money in a plain vector searched from the front. Add matches an entry by the address of
 * its currency object, while Has matches by the currency's dynamic type.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "framework/Currencies/Money.h"

namespace Corvath::Currencies {

// Money of several currencies, one entry per currency when filled through Add.
class MoneyBag {
 public:
  // The list is taken as it stands, without merging entries of one currency.
  MoneyBag(std::initializer_list<Money> money) : entries_(money) {}

  void Add(const Money& money) {
    for (Money& entry : entries_) {
      if (&entry.Type() == &money.Type()) {
        entry = entry.AddSame(money);
        return;
      }
    }
    entries_.push_back(money);
  }

  template <class T>
  bool Has() const {
    return First<T>() != nullptr;
  }
  template <class T>
  bool Has(Amount amount) const {
    const Money* entry = First<T>();
    // Holding exactly the amount is enough: with 8 held, 8 passes and 9 fails. A currency with no
    // entry fails even for an amount of 0.
    return entry != nullptr && entry->GetAmount() >= amount;
  }

  const std::vector<Money>& Entries() const { return entries_; }

 private:
  template <class T>
  const Money* First() const {
    for (const Money& entry : entries_) {
      if (dynamic_cast<const T*>(&entry.Type()) != nullptr) return &entry;
    }
    return nullptr;
  }

  std::vector<Money> entries_;
};

}  // namespace Corvath::Currencies
