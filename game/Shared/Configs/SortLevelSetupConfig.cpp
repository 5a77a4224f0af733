/*
 * Picks sort field layouts by bottle capacity or by exact row count. GetLinesCount uses the first
 * way, the height and gap getters the second, so a caller goes from bottles to rows and from rows
 * to sizes. Returned pointers lead into LineSetUps and may dangle once it changes.
 */
#include "game/Shared/Configs/SortLevelSetupConfig.h"

#include <algorithm>

namespace Game {

const LineSetUp* SortLevelSetupConfig::GetLineSetUp(int bottlesCount) const {
  // Calling back() on an empty vector below would be undefined.
  if (LineSetUps.empty()) return nullptr;
  // The first match wins, so limits should ascend: with 4 and 8, 5 bottles take the second layout
  // and 9 the last.
  const auto found = std::find_if(LineSetUps.begin(), LineSetUps.end(),
                                  [&](const LineSetUp& setUp) { return setUp.MaxBottles >= bottlesCount; });
  return found != LineSetUps.end() ? &*found : &LineSetUps.back();
}

const LineSetUp* SortLevelSetupConfig::GetLineSetUpWithLines(int linesCount) const {
  const auto found = std::find_if(LineSetUps.begin(), LineSetUps.end(),
                                  [&](const LineSetUp& setUp) { return setUp.LinesCount == linesCount; });
  return found != LineSetUps.end() ? &*found : nullptr;
}

int SortLevelSetupConfig::GetLinesCount(int bottlesCount) const {
  const LineSetUp* setUp = GetLineSetUp(bottlesCount);
  return setUp != nullptr ? setUp->LinesCount : 0;
}

float SortLevelSetupConfig::GetOneLineHeight(int linesCount) const {
  const LineSetUp* setUp = GetLineSetUpWithLines(linesCount);
  return setUp != nullptr ? setUp->OneLineHeightInPercents : 0.0f;
}

float SortLevelSetupConfig::GetBetweenLinesGap(int linesCount) const {
  const LineSetUp* setUp = GetLineSetUpWithLines(linesCount);
  return setUp != nullptr ? setUp->BetweenLinesGapInPercents : 0.0f;
}

}  // namespace Game
