#pragma once

#include <cstdint>

#include "framework/configs/ConfigJson.h"

namespace Game {

// Thresholds of one rate-us show.
struct ShowSettings {
  // Levels to pass since the session's baseline.
  std::int32_t minPassedLevelsInSession = 0;
  // First show: the session number to reach; later shows: sessions to wait after the last show; 0: none.
  std::int32_t sessionsGap = 0;
};
MORDANE_CONFIG_RECORD(ShowSettings, minPassedLevelsInSession, sessionsGap)

// "rate_us": the rate-us policy.
struct RateUsConfig {
  bool isEnabled = false;
  // Negative: no limit.
  std::int32_t maxShowNumber = 0;
  ShowSettings firstShowSettings;
  ShowSettings defaultShowSettings;
};
MORDANE_CONFIG_RECORD(RateUsConfig, isEnabled, maxShowNumber, firstShowSettings, defaultShowSettings)

}  // namespace Game
