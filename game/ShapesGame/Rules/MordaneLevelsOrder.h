#pragma once

#include "framework/configs/ConfigJson.h"
#include "game/Shared/ModeLevelsOrder.h"

namespace Game::Shapes {

// "mordane_levels_order": the shapes mode's tutorial and main gathered-figure ids. The cycling and random
// switches are carried but not read by the level choice.
struct MordaneLevelsOrder {
  bool CyclingEnabled = false;
  int CyclingStartNumber = 1;
  bool RandomEnabled = false;
  int RandomStartNumber = 1;
  ModeLevelsOrder Mordane;
};
MORDANE_CONFIG_RECORD(MordaneLevelsOrder, CyclingEnabled, CyclingStartNumber, RandomEnabled, RandomStartNumber,
                      Mordane)

}  // namespace Game::Shapes
