#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the level-end panels and their parts.
void RegisterProgressTemplates(engine::ComponentRegistry& registry);
// The "+points" label the pieces and bottles carry; each mode registers it with its level parts, once.
void RegisterScorePointsTemplate(engine::ComponentRegistry& registry);

}  // namespace Game
