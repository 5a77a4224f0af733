#pragma once

#include <string>

#include "framework/Currencies/CurrencyType.h"

namespace Game {

// The game's one currency: what levels pay and the shop takes.
class Coin final : public Corvath::Currencies::CurrencyType<Coin> {
 public:
  std::string Name() const override { return "Coin"; }
};

}  // namespace Game
