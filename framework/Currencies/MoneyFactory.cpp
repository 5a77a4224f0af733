/*
 * Keeps three records of the registered currencies in step: by type, by name, and the names in
 * registration order. Register is where all three grow, Create uses the type map to check an
 * instance, and a failed lookup ends in ThrowNotFound.
 */
#include "framework/Currencies/MoneyFactory.h"

namespace Corvath::Currencies {

void MoneyFactory::Register(std::type_index type, const ICurrencyType& instance) {
  const std::string name = instance.Name();
  // Both keys are checked before anything is stored, so a refused registration leaves the three
  // records unchanged.
  if (currencies_.contains(type) || currenciesByName_.contains(name)) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
  }
  currencies_.emplace(type, &instance);
  currenciesByName_.emplace(name, &instance);
  namesInOrder_.push_back(name);
}

std::vector<const ICurrencyType*> MoneyFactory::RegisteredTypes() const {
  std::vector<const ICurrencyType*> types;
  // The map iterates in alphabetical order, so the list of names supplies the registration order.
  // Register adds each name to both, so at() finds it.
  for (const std::string& name : namesInOrder_) types.push_back(currenciesByName_.at(name));
  return types;
}

const ICurrencyType& MoneyFactory::TypeOf(const std::string& typeName) const {
  const auto found = currenciesByName_.find(typeName);
  if (found == currenciesByName_.end()) ThrowNotFound();
  return *found->second;
}

Money MoneyFactory::Create(const ICurrencyType& currency, Amount amount) const {
  // typeid gives the dynamic type behind the base reference. A second object of a registered type
  // finds the entry but has another address and is refused; an unregistered type already throws
  // inside Registered.
  if (&Registered(typeid(currency)) != &currency) {
    throw std::invalid_argument("You should only use the reference to ICurrencyType provided by SingleInstance property.");
  }
  return Money(currency, amount);
}

const ICurrencyType& MoneyFactory::Registered(std::type_index type) const {
  const auto found = currencies_.find(type);
  if (found == currencies_.end()) ThrowNotFound();
  return *found->second;
}

void MoneyFactory::ThrowNotFound() const {
  std::string message = "No such currency found. Try these: ";
  // With Gem and Star registered the list reads "Gem", "Star"; with nothing registered it is
  // empty.
  for (std::size_t i = 0; i < namesInOrder_.size(); ++i) {
    if (i > 0) message += ", ";
    message += "\"" + namesInOrder_[i] + "\"";
  }
  throw CurrencyNotFoundError(message + ", or add new currency using Register method.");
}

MoneyFactory& MoneyExt::Factory() {
  if (!factory_) throw std::logic_error("MoneyExt: no money factory installed (the wallet module sets it)");
  return *factory_;
}

}  // namespace Corvath::Currencies
