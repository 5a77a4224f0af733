#pragma once

#include <string>

namespace Corvath::Currencies {

// A currency. Each currency type has one shared instance, and accounts and money are keyed by that
// instance's identity.
class ICurrencyType {
 public:
  virtual ~ICurrencyType() = default;
  virtual std::string Name() const = 0;
};

template <class T>
class ICurrencyTypeOf : public ICurrencyType {
 public:
  virtual const T& SingleInstance() const = 0;
};

}  // namespace Corvath::Currencies
