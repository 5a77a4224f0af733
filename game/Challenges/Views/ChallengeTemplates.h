#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the challenges' windows and views.
void RegisterChallengeTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
