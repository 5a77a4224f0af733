#pragma once

#include <cstdint>

#include "framework/configs/ConfigJson.h"
#include "framework/configs/ConfigRanges.h"

namespace Game {

// "score_system": whether levels earn score points, and how many.
struct ScoreSystemConfig {
  bool IsEnabled = false;
  // For every cube of a shapes level's pieces.
  std::int32_t MordanePointsPerBlock = 0;
  // For each cube of a sorted bottle.
  std::int32_t SortPointsPerBlock = 0;
  // For each sorted bottle.
  std::int32_t SortPointPerCompleteBottle = 0;
};
MORDANE_CONFIG_RECORD(ScoreSystemConfig, IsEnabled, MordanePointsPerBlock, SortPointsPerBlock, SortPointPerCompleteBottle)
inline void DescribeRanges(Corvath::Configs::RangeChecker& check, ScoreSystemConfig& config) {
  check.Clamp("MordanePointsPerBlock", config.MordanePointsPerBlock, 0, 10000);
  check.Clamp("SortPointsPerBlock", config.SortPointsPerBlock, 0, 10000);
  check.Clamp("SortPointPerCompleteBottle", config.SortPointPerCompleteBottle, 0, 10000);
}

}  // namespace Game
