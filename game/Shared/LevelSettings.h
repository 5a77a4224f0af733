#pragma once

#include "framework/configs/ConfigJson.h"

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

}  // namespace Game
