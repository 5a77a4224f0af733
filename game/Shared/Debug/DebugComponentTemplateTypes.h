#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game::Debug {

// The game's debug components as template types of the panel's pages
// ("ChooseLevelDebug", "LevelDebug", "RankSettingsDebug", ...), the stages
// window, the configuration line and the testers' roulette panel. Each entry
// names its controls by path from its template's root (see the .cpp for the
// keys).
void RegisterDebugComponentTypes(engine::ComponentRegistry& registry);

}  // namespace Game::Debug
