#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the tutorial windows, the pointing hand and the spotlight.
void RegisterTutorialTemplateTypes(engine::ComponentRegistry& registry);

}  // namespace Game
