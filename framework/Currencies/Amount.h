#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Corvath::Currencies {

// A real-valued quantity of money with a short text form ("1.23k", "2.50B").
class Amount {
 public:
  static constexpr std::array<std::string_view, 16> Postfixes = {"",   "k",  "M",  "B",  "T",  "P",  "E",  "Z",
                                                                 "Y",  "Aa", "Bb", "Cc", "Dd", "Ee", "Ff", "Gg"};

  constexpr Amount() = default;
  constexpr Amount(double value) : value_(value) {}  // NOLINT: amounts are built from plain numbers everywhere
  constexpr Amount(int value) : value_(value) {}     // NOLINT

  constexpr double Value() const { return value_; }
  // Explicit, so that mixed comparisons such as `amount == 5` stay unambiguous.
  constexpr explicit operator double() const { return value_; }

  friend constexpr Amount operator+(Amount a, Amount b) { return Amount(a.value_ + b.value_); }
  friend constexpr Amount operator-(Amount a, Amount b) { return Amount(a.value_ - b.value_); }
  friend constexpr Amount operator*(Amount a, double factor) { return Amount(a.value_ * factor); }
  friend constexpr Amount operator/(Amount a, double divisor) { return Amount(a.value_ / divisor); }
  friend constexpr bool operator==(Amount a, Amount b) { return a.value_ == b.value_; }
  friend constexpr std::partial_ordering operator<=>(Amount a, Amount b) { return a.value_ <=> b.value_; }

  // -1, 0 or 1 by the double values; NaN sorts first, as the usual double comparison does.
  int CompareTo(Amount other) const;

  // Below 1000 the whole number (truncated); above, two decimals and a magnitude suffix; "Infinity" when
  // the magnitude is past the last suffix.
  std::string ToString() const;

 private:
  double value_ = 0.0;
};

struct AmountExt {
  // Truncated toward zero; values outside the 32-bit range are clamped to it.
  static int ToInt(Amount amount);
};

}  // namespace Corvath::Currencies

template <>
struct std::hash<Corvath::Currencies::Amount> {
  std::size_t operator()(Corvath::Currencies::Amount amount) const noexcept {
    return std::hash<double>{}(amount.Value());
  }
};
