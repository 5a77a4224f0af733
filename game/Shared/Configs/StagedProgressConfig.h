#pragma once

#include <cstdint>

#include "framework/configs/ConfigJson.h"

namespace Game {

// "staged_progress": levels per stage goal of each mode.
struct StagedProgressConfig {
  std::int32_t MordaneStagedProgressStep = 0;
  std::int32_t SortStagedProgressStep = 0;
};
MORDANE_CONFIG_RECORD(StagedProgressConfig, MordaneStagedProgressStep, SortStagedProgressStep)

}  // namespace Game
