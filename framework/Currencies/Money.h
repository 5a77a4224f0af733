#pragma once

#include "framework/Currencies/Amount.h"
#include "framework/Currencies/ICurrencyType.h"

namespace Corvath::Currencies {

class IHasAmount {
 public:
  virtual ~IHasAmount() = default;
  virtual Amount GetAmount() const = 0;
};

// An amount in one currency. Make it through MoneyFactory (or MoneyExt), which hands out the currency's
// shared instance.
class Money final : public IHasAmount {
 public:
  Money(const ICurrencyType& type, Amount amount) : type_(&type), amount_(amount) {}

  const ICurrencyType& Type() const { return *type_; }
  Amount GetAmount() const override { return amount_; }

  // The sum with money of the very same currency instance; std::invalid_argument otherwise.
  Money AddSame(const Money& other) const;

 private:
  const ICurrencyType* type_;
  Amount amount_;
};

// Components that carry a price.
class IHasPrice {
 public:
  virtual ~IHasPrice() = default;
  virtual Money Price() const = 0;
};

}  // namespace Corvath::Currencies
