/*
 * Builds the template path from mode and area id, checks that it exists, loads it and returns the
 * path.
 */
#include "game/Shared/LevelAreaTemplates.h"

#include <stdexcept>

namespace Game {

std::string LevelAreaTemplates::Load(engine::TemplateStore& templates, const std::string& areaId, GameMode mode) {
  const std::string path = std::string(Folder) + "/" + ToString(mode) + "/" + areaId;
  // Checking first gives an unknown area an error that names its id and mode.
  if (!templates.Exists(path)) {
    throw std::invalid_argument("Area with id " + areaId + " in " + ToString(mode) + " wasn't found");
  }
  templates.Load(path);
  return path;
}

}  // namespace Game
