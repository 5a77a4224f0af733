/*
 * Reads the level's template paths and the grid offset from JSON, with the member names as the
 * keys.
 */
#include "game/ShapesGame/Settings/GatheredFigureElementsContainer.h"

#include "game/Shared/Settings/SettingsJson.h"

namespace Game::Shapes {

void from_json(const nlohmann::json& json, GatheredFigureElementsContainer& elements) {
  MORDANE_SETTINGS_MEMBERS(json, elements, BasicCube, BasicGatheredFigure, BasicFigure, GridRoot, GridCube, GridYOffset,
                           HologramCube, HologramMaterial);
}

}  // namespace Game::Shapes
