#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the missions' views: the moves and time views, the revive buttons of the
// level-failed window, the moves explanation and the parts shown or hidden in challenge play.
void RegisterMissionTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
