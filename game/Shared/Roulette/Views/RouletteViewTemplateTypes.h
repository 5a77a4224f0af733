#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The roulette's window, gift views, open buttons, in-level button window, count-down and tutorial view.
void RegisterRouletteViewTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
