#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/Currencies/CurrencyType.h"
#include "framework/Currencies/Money.h"

namespace Corvath::Currencies {

// A currency name or type that is not registered.
class CurrencyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// The registry of currency types, by type and by name, and the one way to make Money: every Money it makes
// carries the registered shared instance, which is what identity-keyed accounts rely on.
class MoneyFactory {
 public:
  // Throws std::invalid_argument when the type or its name is already registered.
  template <class T>
  void Register() {
    Register(typeid(T), T::Instance());
  }

  // Throws CurrencyNotFoundError naming the registered currencies.
  const ICurrencyType& TypeOf(const std::string& typeName) const;
  // Every registered currency type, in registration order.
  std::vector<const ICurrencyType*> RegisteredTypes() const;

  // Throws CurrencyNotFoundError for an unregistered type, std::invalid_argument for an instance that is
  // not the registered one.
  Money Create(const ICurrencyType& currency, Amount amount) const;
  Money Create(const std::string& typeName, Amount amount) const { return Money(TypeOf(typeName), amount); }
  template <class T>
  Money Create(Amount amount) const {
    return Money(Registered(typeid(T)), amount);
  }

 private:
  void Register(std::type_index type, const ICurrencyType& instance);
  const ICurrencyType& Registered(std::type_index type) const;
  [[noreturn]] void ThrowNotFound() const;

  std::map<std::type_index, const ICurrencyType*> currencies_;
  std::map<std::string, const ICurrencyType*> currenciesByName_;
  std::vector<std::string> namesInOrder_;
};

// Money of registered currencies through the process-wide factory that the wallet module installs.
class MoneyExt {
 public:
  static void SetFactory(std::shared_ptr<MoneyFactory> factory) { factory_ = std::move(factory); }
  // Throws std::logic_error before the wallet module has installed the factory.
  static MoneyFactory& Factory();

  static Money Of(Amount amount, const ICurrencyType& currency) { return Factory().Create(currency, amount); }
  template <class T>
  static Money Of(Amount amount) {
    return Factory().Create<T>(amount);
  }

 private:
  static inline std::shared_ptr<MoneyFactory> factory_;
};

}  // namespace Corvath::Currencies
