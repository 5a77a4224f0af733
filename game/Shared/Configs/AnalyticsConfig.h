#pragma once

#include <cstdint>
#include <vector>

#include "framework/configs/ConfigJson.h"

namespace Game {

// "analytics": the level numbers and session counts that get events of their own.
struct AnalyticsConfig {
  std::vector<std::int32_t> SpecialLevelCompleteLevels;
  std::vector<std::int32_t> SpecialSessions;
};
MORDANE_CONFIG_RECORD(AnalyticsConfig, SpecialLevelCompleteLevels, SpecialSessions)

}  // namespace Game
