#include "game/Shared/Challenges/ClockText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Game {

std::string ClockText::MinutesSeconds(double seconds) {
  const double magnitude = std::isfinite(seconds) ? std::fabs(seconds) : 0;
  // Only the parts below an hour are shown; taking the remainder first keeps any finite time in range.
  const auto whole = static_cast<std::int64_t>(std::fmod(std::floor(magnitude), 3600.0));
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(whole / 60), static_cast<int>(whole % 60));
  return text;
}

}  // namespace Game
