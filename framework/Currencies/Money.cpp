/*
 * Adds amounts only when both sides point at the same currency object; equal names are not enough.
 */
#include "framework/Currencies/Money.h"

#include <stdexcept>

namespace Corvath::Currencies {

Money Money::AddSame(const Money& other) const {
  if (type_ != other.type_) throw std::invalid_argument("");
  return Money(*type_, amount_ + other.amount_);
}

}  // namespace Corvath::Currencies
