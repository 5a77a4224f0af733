#include "game/ShapesGame/Settings/GatheredFigureElementsContainer.h"

#include "game/ShapesGame/Settings/SettingsJson.h"

namespace Game::Shapes {

void from_json(const nlohmann::json& json, GatheredFigureElementsContainer& elements) {
  SettingsJson::Read(json, "BasicCube", elements.BasicCube);
  SettingsJson::Read(json, "BasicGatheredFigure", elements.BasicGatheredFigure);
  SettingsJson::Read(json, "BasicFigure", elements.BasicFigure);
  SettingsJson::Read(json, "GridRoot", elements.GridRoot);
  SettingsJson::Read(json, "GridCube", elements.GridCube);
  SettingsJson::Read(json, "GridYOffset", elements.GridYOffset);
  SettingsJson::Read(json, "HologramCube", elements.HologramCube);
  SettingsJson::Read(json, "HologramMaterial", elements.HologramMaterial);
}

}  // namespace Game::Shapes
