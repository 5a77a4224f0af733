#pragma once

#include <string>

namespace Game {

// What the roulette's views show, worked out from the roulette's counts alone.
namespace RouletteViewRules {

// The rotation of sector `index`'s gift view on the wheel, on top of its template angle.
float SectorViewAngle(int index, float sectorSizeAngle);

// The open-roulette button's look.
struct OpenButtonLook {
  bool shown = false;
  bool activeIcon = false;
  bool indicatorShown = false;
  bool freeIndicator = false;
  std::string indicatorText;
};
OpenButtonLook OpenButtonLookFor(bool rouletteActive, int overallSpinsLeft, int freeSpinsLeft);

// A sector's amount on the wheel: shown above 1.
std::string SectorText(float value);
// The won gift's amount: shown above the kind's least shown amount.
std::string ResultText(float count, float minCount);
// The shortest text that reads back as the same float (150, 150.5).
std::string AmountText(float value);
// The pattern with its first "{0}" replaced by the text.
std::string FillPattern(std::string pattern, const std::string& text);

}  // namespace RouletteViewRules

}  // namespace Game
