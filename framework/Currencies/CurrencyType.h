#pragma once

#include "framework/Currencies/ICurrencyType.h"

namespace Corvath::Currencies {

// Base of a currency type T (class Coin : public CurrencyType<Coin>); T's one instance is made on first use.
template <class T>
class CurrencyType : public ICurrencyTypeOf<T> {
 public:
  static const T& Instance() {
    static const T instance;
    return instance;
  }
  const T& SingleInstance() const override { return Instance(); }
};

class UnknownCurrency final : public CurrencyType<UnknownCurrency> {
 public:
  std::string Name() const override { return "Unknown"; }
};

}  // namespace Corvath::Currencies
