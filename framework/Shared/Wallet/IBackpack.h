#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Currencies/Money.h"

namespace Corvath::Wallet {

// A secondary store of amounts that can be emptied into the wallet.
class IBackpack {
 public:
  using UpdateListener = std::function<void(const Currencies::Money&)>;
  using ListenerId = std::uint64_t;

  virtual ~IBackpack() = default;
  virtual ListenerId AddOnUpdate(UpdateListener listener) = 0;
  virtual void RemoveOnUpdate(ListenerId id) = 0;
  virtual void Add(const Currencies::Money& money) = 0;
  virtual Currencies::Amount GetAmountOf(const Currencies::ICurrencyType& currency) = 0;
  virtual bool HasAmountOf(const Currencies::Money& money) = 0;
  virtual bool TrySpend(const Currencies::Money& money) = 0;
  virtual std::vector<Currencies::Money> GetContent() const = 0;
  // Takes the content out; with applyContents it is added to the wallet.
  virtual std::vector<Currencies::Money> Refresh(bool applyContents) = 0;
};

}  // namespace Corvath::Wallet
