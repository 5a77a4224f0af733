#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The daily event's page, rows, bar, milestones, flying points, badges and the block after a level, with
// their template properties.
void RegisterDailyEventTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
