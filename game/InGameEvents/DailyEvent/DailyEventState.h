#pragma once

#include <memory>
#include <vector>

#include "game/InGameEvents/InGameEventsSaveComponent.h"

namespace Game {

// The daily records of the shared list, in list order.
std::vector<std::shared_ptr<InGameEventSaveModel>> SavedDailyEvents(const InGameEventsSaveComponent& events);
// The first daily record that runs (started, not ended), or null.
std::shared_ptr<InGameEventSaveModel> CurrentDailyEvent(const InGameEventsSaveComponent& events);

}  // namespace Game
