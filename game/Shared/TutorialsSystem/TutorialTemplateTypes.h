#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the tutorial windows and the pointing hand (the spotlight is a shell view).
void RegisterTutorialTemplateTypes(engine::ComponentRegistry& registry);

}  // namespace Game
