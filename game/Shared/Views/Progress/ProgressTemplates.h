#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the level-end panels and their parts.
void RegisterProgressTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
