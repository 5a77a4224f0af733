/*
 * Fills the event cards of the championship from configuration and opens or finds its window. Card
 * data comes from a chain of lookups: the event id gives the event, its TaskId the task, and the
 * task's IconsSetId the icon set; a broken link throws before the view is updated. The window half
 * goes through the save records and IDCWindows, and answers null where there is no window to give.
 */
#include "game/InGameEvents/DailyChampionship/InGameEventResolvers.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCSettings.h"
#include "game/InGameEvents/DailyChampionship/DCShortcutViewFactory.h"
#include "game/InGameEvents/DailyChampionship/IDCWindows.h"

namespace Game {

InGameEventShortcutView* InGameEventShortcutInstanceResolver::CreateEventShortcut(InGameEventType eventType,
                                                                                 const std::string& eventId,
                                                                                 engine::Transform* parent) {
  if (eventType != InGameEventType::DailyChampionshipEvent) return nullptr;
  InGameEventShortcutView& view = factory_->Create(parent);
  view.Init(eventId);
  // A new card is filled by the same path as a refresh, so a configuration gap throws out of
  // creation too.
  UpdateEventShortcut(view, eventType, eventId);
  return &view;
}

void InGameEventShortcutInstanceResolver::UpdateEventShortcut(InGameEventShortcutView& view, InGameEventType eventType,
                                                              const std::string& eventId) {
  if (eventType != InGameEventType::DailyChampionshipEvent) return;
  const DCEventConfig* event = configs_->GetEventConfigById(eventId);
  if (event == nullptr) throw std::runtime_error("the championship event '" + eventId + "' is not configured");
  const DCTaskConfig* task = configs_->GetTaskConfigById(event->TaskId);
  if (task == nullptr) throw std::runtime_error("the championship task '" + event->TaskId + "' is not configured");
  const DCTasksSettings* icons = settings_->GetTaskSettingsById(task->IconsSetId);
  // A missing icon set leaves both pointers null, so the one check below covers it together with a
  // set that lacks either icon.
  const EventIconData* shortcut = icons ? icons->FirstIcon(EventIconType::Shortcut) : nullptr;
  const EventIconData* placeBg = icons ? icons->FirstIcon(EventIconType::PlayerPlaceBg) : nullptr;
  if (shortcut == nullptr || placeBg == nullptr) {
    throw std::runtime_error("the icon set '" + task->IconsSetId + "' lacks a Shortcut or PlayerPlaceBg icon");
  }
  view.UpdateData(event->EventName, shortcut->Icon, placeBg->Color);
}

InGameEventWindow* InGameEventViewResolver::OpenEventView(const std::string& eventId, InGameEventType eventType) {
  // Comes before the kind check, so an event of another kind that has a record is marked and saved
  // too, although null is returned.
  ConfirmPlayerIsInformed(eventId);
  if (eventType != InGameEventType::DailyChampionshipEvent || !windows_) return nullptr;
  return &windows_->OpenEventWindow();
}

void InGameEventViewResolver::ConfirmPlayerIsInformed(const std::string& eventId) {
  const auto record = events_->GetEventById(eventId);
  if (!record) {
    engine::Log::Info("[InGameEvents] No record of the event '" + eventId + "' to mark as seen.");
    return;
  }
  // Set before the save, which is handed this same record.
  record->IsPlayerInformed = true;
  events_->SaveInGameEvent(record);
}

InGameEventWindow* InGameEventViewResolver::GetEventWindow(const InGameEventSaveModel& record) {
  if (record.InGameEventType != InGameEventType::DailyChampionshipEvent || !windows_) return nullptr;
  return windows_->FindEventWindow();
}

}  // namespace Game
