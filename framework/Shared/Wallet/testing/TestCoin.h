#pragma once

#include <string>

#include "framework/Currencies/CurrencyType.h"

namespace Corvath::Wallet::testing {

// The coin currency as the game registers it, for framework tests.
class TestCoin final : public Currencies::CurrencyType<TestCoin> {
 public:
  std::string Name() const override { return "Coin"; }
};

class TestGem final : public Currencies::CurrencyType<TestGem> {
 public:
  std::string Name() const override { return "Gem"; }
};

}  // namespace Corvath::Wallet::testing
