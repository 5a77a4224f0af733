#pragma once

#include <nlohmann/json.hpp>

#include "game/ShapesGame/Settings/SettingsJson.h"

namespace Game::Shapes {

// "Settings/Shapes/SkipSettings": the skip offer appears after `maxTime` seconds or `maxMoves` placed pieces.
struct SkipSettings {
  int maxTime = 0;
  int maxMoves = 0;
};

inline void from_json(const nlohmann::json& json, SkipSettings& settings) {
  SettingsJson::Read(json, "maxTime", settings.maxTime);
  SettingsJson::Read(json, "maxMoves", settings.maxMoves);
}

}  // namespace Game::Shapes
