#pragma once

#include <nlohmann/json.hpp>

#include "game/Shared/Settings/SettingsJson.h"

namespace Game::Shapes {

// "Settings/Shapes/ControlSettings": how far from a cube, in world units, a drag may start and still pick
// its piece.
struct ControlSettings {
  float clickRadius = 1;
};

MORDANE_SETTINGS_RECORD(ControlSettings, clickRadius)

}  // namespace Game::Shapes
