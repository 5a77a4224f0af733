#include "framework/Currencies/Amount.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Corvath::Currencies {

namespace {

// Halves to the even neighbour: the default rounding mode, which nothing in the program changes.
double RoundHalfEven(double x) { return std::nearbyint(x); }

}  // namespace

int Amount::CompareTo(Amount other) const {
  if (value_ < other.value_) return -1;
  if (value_ > other.value_) return 1;
  if (value_ == other.value_) return 0;
  // Unordered: NaN is the smallest, and equal to itself.
  if (std::isnan(value_)) return std::isnan(other.value_) ? 0 : -1;
  return 1;
}

std::string Amount::ToString() const {
  if (value_ < 1000.0) return std::to_string(AmountExt::ToInt(*this));
  // Bounded: an infinite or NaN value never drops below 1000 and must end as "Infinity", not loop.
  std::size_t step = 0;
  double scaled = value_;
  while (step < Postfixes.size() && !(RoundHalfEven(scaled) < 1000.0)) {
    ++step;
    scaled /= 1000.0;
  }
  if (step >= Postfixes.size()) return "Infinity";
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", RoundHalfEven(scaled * 100.0) / 100.0);
  return std::string(text) + std::string(Postfixes[step]);
}

int AmountExt::ToInt(Amount amount) {
  const double value = amount.Value();
  if (std::isnan(value)) return 0;
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  if (value <= lowest) return std::numeric_limits<int>::min();
  if (value >= highest) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

}  // namespace Corvath::Currencies
