#pragma once

#include <cstdint>

#include "framework/configs/ConfigJson.h"
#include "framework/configs/ConfigRanges.h"
#include "game/Shared/Configs/IntMap.h"

namespace Game {

// "rank_system": the player rank and the score each rank needs.
struct RankSystemConfig {
  bool IsEnabled = false;
  // Rank number -> the score points needed to leave that rank.
  IntMap RankGoals;
  // A rank whose goal is 0 needs the previous rank's goal plus this step.
  std::int32_t RankIncrementStep = 0;
  // Rank number -> index of its shield picture.
  IntMap RankShields;

  // The listed goal of the rank, 0 when it has none.
  std::int32_t GoalFor(std::int32_t rank) const;
};
MORDANE_CONFIG_RECORD(RankSystemConfig, IsEnabled, RankGoals, RankIncrementStep, RankShields)
// A goal of 0 points would leave a rank at once; the step and goals are at least 1.
inline void DescribeRanges(Corvath::Configs::RangeChecker& check, RankSystemConfig& config) {
  check.ClampEach("RankGoals", config.RankGoals.Entries, 1, 10000000);
  check.Clamp("RankIncrementStep", config.RankIncrementStep, 1, 10000000);
}

}  // namespace Game
