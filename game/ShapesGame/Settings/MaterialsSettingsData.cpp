/*
 * Reads the cube materials and sparks from JSON; entries of sparksColors are converted one by one
 * through the SparksColor overload.
 */
#include "game/ShapesGame/Settings/MaterialsSettingsData.h"

#include "game/Shared/Settings/SettingsJson.h"

namespace Game::Shapes {

void from_json(const nlohmann::json& json, SparksColor& sparks) {
  MORDANE_SETTINGS_MEMBERS(json, sparks, cubeMaterial, sparks);
}

void from_json(const nlohmann::json& json, MaterialsSettingsData& settings) {
  MORDANE_SETTINGS_MEMBERS(json, settings, emissive, sparksColors, cubesMaterials);
}

}  // namespace Game::Shapes
