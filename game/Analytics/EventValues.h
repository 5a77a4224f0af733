#pragma once

#include <string>

#include "framework/analytics/ParameterValue.h"

// Value forms that several of the game's events share.
namespace Game {

// A fraction as a percentage in the form "00.00": at least two integer digits and exactly two decimals
// (0.5 gives "50.00", 0.05 "05.00", 1 "100.00").
std::string PercentText(double fraction);

// A store price as an exact decimal, to the 15 significant digits a double holds (2.99 gives 2.99, not
// 2.9900000000000002); a value that is not finite gives 0.
Corvath::Analytics::Decimal PriceDecimal(double price);

}  // namespace Game
