#pragma once

#include <cstdint>
#include <vector>

#include "framework/configs/ConfigJson.h"

namespace Game {

// One sort field layout: the bottle counts up to MaxBottles stand in LinesCount rows; heights are
// fractions of the field height.
struct LineSetUp {
  std::int32_t MaxBottles = 0;
  std::int32_t LinesCount = 0;
  float OneLineHeightInPercents = 0.0f;
  float BetweenLinesGapInPercents = 0.0f;
};
MORDANE_CONFIG_RECORD(LineSetUp, MaxBottles, LinesCount, OneLineHeightInPercents, BetweenLinesGapInPercents)

// "sort_level_setup_config": the sort field layouts by bottle count.
struct SortLevelSetupConfig {
  std::vector<LineSetUp> LineSetUps;
  // World units reserved between the bottles of a row and at both of its ends.
  float minimalGapBetweenBottlesInLine = 0.1f;

  // The first layout serving the count, else the last one; none when the list is empty.
  const LineSetUp* GetLineSetUp(int bottlesCount) const;
  // The first layout with that many rows; none when no layout has it.
  const LineSetUp* GetLineSetUpWithLines(int linesCount) const;
  // The lookups by those two, 0 when there is no layout.
  int GetLinesCount(int bottlesCount) const;
  float GetOneLineHeight(int linesCount) const;
  float GetBetweenLinesGap(int linesCount) const;
};
MORDANE_CONFIG_RECORD(SortLevelSetupConfig, LineSetUps, minimalGapBetweenBottlesInLine)

}  // namespace Game
