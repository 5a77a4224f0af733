#include "game/ShapesGame/Settings/MordaneFigureSnapSettings.h"

#include "game/ShapesGame/Settings/SettingsJson.h"

namespace Game::Shapes {

void from_json(const nlohmann::json& json, MordaneFigureSnapSettings& settings) {
  SettingsJson::Read(json, "SnapOffset", settings.SnapOffset);
  SettingsJson::Read(json, "SnapCount", settings.SnapCount);
  settings.OnValidate();
}

}  // namespace Game::Shapes
