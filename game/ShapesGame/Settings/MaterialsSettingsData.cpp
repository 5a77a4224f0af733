#include "game/ShapesGame/Settings/MaterialsSettingsData.h"

#include "game/ShapesGame/Settings/SettingsJson.h"

namespace Game::Shapes {

void from_json(const nlohmann::json& json, SparksColor& sparks) {
  SettingsJson::Read(json, "cubeMaterial", sparks.cubeMaterial);
  SettingsJson::Read(json, "sparks", sparks.sparks);
}

void from_json(const nlohmann::json& json, MaterialsSettingsData& settings) {
  SettingsJson::Read(json, "emissive", settings.emissive);
  SettingsJson::Read(json, "sparksColors", settings.sparksColors);
  SettingsJson::Read(json, "cubesMaterials", settings.cubesMaterials);
}

}  // namespace Game::Shapes
