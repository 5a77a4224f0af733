#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the time attack's windows.
void RegisterTimeAttackTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
