#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// The template types of the championship's views: the leaderboard rows and the bar's place markers.
void RegisterDailyChampionshipViewTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
