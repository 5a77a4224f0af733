#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the colour hint's button and window.
void RegisterColorHintTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
