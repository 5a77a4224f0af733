/*
 * Formats a percentage with std::to_chars, which ignores the locale, so the decimal mark is a
 * point everywhere.
 */
#include "framework/Shared/Reporting/SupportWindow.h"

#include <array>

namespace VelloricGames::Reporting {

std::string PercentText(float percent) {
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), percent);
  return std::string(digits.data(), written.ptr) + "%";
}

}  // namespace VelloricGames::Reporting
