#pragma once

#include <string>
#include <string_view>

#include "engine/templates/TemplateStore.h"
#include "game/Shared/GameMode.h"

namespace Game {

// Where the level records' area templates live: "Levels/Generated/<mode>/<area id>".
class LevelAreaTemplates {
 public:
  static constexpr std::string_view Folder = "Levels/Generated";

  // Loads the area template of the mode's area id; std::invalid_argument when there is none, the template
  // store's error when it cannot be read. Returns its path.
  static std::string Load(engine::TemplateStore& templates, const std::string& areaId, GameMode mode);
};

}  // namespace Game
