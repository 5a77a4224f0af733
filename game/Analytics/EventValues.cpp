#include "game/Analytics/EventValues.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Game {

std::string PercentText(double fraction) {
  const double percent = fraction * 100;
  if (!std::isfinite(percent)) return "00.00";
  std::array<char, 64> text{};
  // The sign stays in front of the padding: -0.05 gives "-05.00".
  const double magnitude = std::fabs(percent);
  std::snprintf(text.data(), text.size(), "%05.2f", magnitude);
  const std::string digits = text.data();
  return percent < 0 && digits != "00.00" ? "-" + digits : digits;
}

Corvath::Analytics::Decimal PriceDecimal(double price) {
  if (!std::isfinite(price) || std::fabs(price) >= 1e15) return {};
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%.15g", price);
  const std::string_view written = text.data();
  // "%.15g" of a value under 1e15 is plain positional notation except for tiny values ("1e-07").
  if (written.find('e') != std::string_view::npos) return {};
  std::int64_t units = 0;
  std::int32_t scale = 0;
  bool afterPoint = false;
  for (const char c : written) {
    if (c == '.') {
      afterPoint = true;
    } else if (c >= '0' && c <= '9') {
      units = units * 10 + (c - '0');
      if (afterPoint) ++scale;
    }
  }
  while (scale > 0 && units % 10 == 0) {
    units /= 10;
    --scale;
  }
  return {price < 0 ? -units : units, scale};
}

}  // namespace Game
