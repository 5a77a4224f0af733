#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the level-failed window's revive buttons.
void RegisterReviveButtons(engine::ComponentRegistry& registry);

}  // namespace Game
