/*
 * Works out wheel angles, button look and amount texts as pure functions, with an empty string
 * meaning no amount is shown.
 */
#include "game/Shared/Roulette/Views/RouletteViewRules.h"

#include <array>
#include <charconv>

namespace Game::RouletteViewRules {

// The half step aims at the sector's middle: index 3 with 45-degree sectors gives 3.5 * 45 =
// 157.5.
float SectorViewAngle(int index, float sectorSizeAngle) { return (static_cast<float>(index) + 0.5f) * sectorSizeAngle; }

OpenButtonLook OpenButtonLookFor(bool rouletteActive, int overallSpinsLeft, int freeSpinsLeft) {
  if (!rouletteActive) return {};
  const bool any = overallSpinsLeft > 0;
  return {.shown = true,
          .activeIcon = any,
          .indicatorShown = any,
          .freeIndicator = any && freeSpinsLeft > 0,
          .indicatorText = any ? std::to_string(overallSpinsLeft) : std::string{}};
}

std::string AmountText(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // to_chars writes no terminator, so result.ptr marks the end of the text.
  return std::string(buffer.data(), result.ptr);
}

std::string SectorText(float value) { return value > 1 ? AmountText(value) : std::string{}; }

std::string ResultText(float count, float minCount) { return count > minCount ? AmountText(count) : std::string{}; }

std::string FillPattern(std::string pattern, const std::string& text) {
  const auto at = pattern.find("{0}");
  if (at == std::string::npos) return pattern;
  // 3 is the length of "{0}"; later placeholders stay as they are.
  return pattern.replace(at, 3, text);
}

}  // namespace Game::RouletteViewRules
