#pragma once

#include "framework/configs/ConfigJson.h"
#include "framework/configs/ConfigRanges.h"

namespace Game {

// The level flow's delays, in seconds.
struct LevelSettings {
  // After the level area is in place, before the level is reported ready.
  float LevelLoadingDelay = 0;
  // Before the level-completed (or gift box) window opens.
  float LevelEndDelay = 0;
  // After a declined revive, between the failed status and the move to the next level.
  float LevelFailDelay = 0;
  // Before the completing status is set; also the last wait of the failing sequence.
  float LevelCompleteDelay = 0;
};
MORDANE_CONFIG_RECORD(LevelSettings, LevelLoadingDelay, LevelEndDelay, LevelFailDelay, LevelCompleteDelay)
inline void DescribeRanges(Corvath::Configs::RangeChecker& check, LevelSettings& settings) {
  check.Clamp("LevelLoadingDelay", settings.LevelLoadingDelay, 0.0f, 10.0f);
  check.Clamp("LevelEndDelay", settings.LevelEndDelay, 0.0f, 10.0f);
  check.Clamp("LevelFailDelay", settings.LevelFailDelay, 0.0f, 10.0f);
  check.Clamp("LevelCompleteDelay", settings.LevelCompleteDelay, 0.0f, 10.0f);
}

}  // namespace Game
