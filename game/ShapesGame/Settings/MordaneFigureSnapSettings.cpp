/*
 * Reads the snap settings, then validates them, since the count can be corrected only once read.
 */
#include "game/ShapesGame/Settings/MordaneFigureSnapSettings.h"

#include "game/Shared/Settings/SettingsJson.h"

namespace Game::Shapes {

void from_json(const nlohmann::json& json, MordaneFigureSnapSettings& settings) {
  MORDANE_SETTINGS_MEMBERS(json, settings, SnapOffset, SnapCount);
  settings.OnValidate();
}

}  // namespace Game::Shapes
