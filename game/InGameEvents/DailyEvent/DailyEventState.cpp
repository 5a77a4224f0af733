/*
 * Filters the saved events by type and scans the result on each call, so the answer follows the
 * records' state at that moment.
 */
#include "game/InGameEvents/DailyEvent/DailyEventState.h"

namespace Game {

std::vector<std::shared_ptr<InGameEventSaveModel>> SavedDailyEvents(const InGameEventsSaveComponent& events) {
  return events.GetEventsByType(InGameEventType::DailyTasksEvent);
}

std::shared_ptr<InGameEventSaveModel> CurrentDailyEvent(const InGameEventsSaveComponent& events) {
  for (const auto& record : SavedDailyEvents(events)) {
    if (record->IsStarted() && !record->IsEnded()) return record;
  }
  return nullptr;
}

}  // namespace Game
