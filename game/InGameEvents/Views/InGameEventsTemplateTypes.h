#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The live events' reward windows and the coin panel, with their template properties.
void RegisterInGameEventsTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
