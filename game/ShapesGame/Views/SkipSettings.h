#pragma once

#include <nlohmann/json.hpp>

#include "game/Shared/Settings/SettingsJson.h"

namespace Game::Shapes {

// "Settings/Shapes/SkipSettings": the skip offer appears after `maxTime` seconds or `maxMoves` placed pieces.
struct SkipSettings {
  int maxTime = 0;
  int maxMoves = 0;
};

MORDANE_SETTINGS_RECORD(SkipSettings, maxTime, maxMoves)

}  // namespace Game::Shapes
