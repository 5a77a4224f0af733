#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/objects/Transform.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCSettings.h"
#include "game/InGameEvents/DailyChampionship/DCShortcutViewFactory.h"
#include "game/InGameEvents/DailyChampionship/IDCWindows.h"
#include "game/InGameEvents/InGameEventViews.h"
#include "game/InGameEvents/InGameEventsSaveComponent.h"

namespace Game {

// Makes and refreshes the events page's cards; only the championship has cards.
class InGameEventShortcutInstanceResolver final {
 public:
  using Inject = engine::Constructor<std::shared_ptr<DCShortcutViewFactory>, std::shared_ptr<DCConfigs>,
                                     std::shared_ptr<DailyChampionshipSettings>>;
  InGameEventShortcutInstanceResolver(std::shared_ptr<DCShortcutViewFactory> factory, std::shared_ptr<DCConfigs> configs,
                                      std::shared_ptr<DailyChampionshipSettings> settings)
      : factory_(std::move(factory)), configs_(std::move(configs)), settings_(std::move(settings)) {}

  // A new card under parent, initialised and filled; null for another kind of event.
  InGameEventShortcutView* CreateEventShortcut(InGameEventType eventType, const std::string& eventId,
                                               engine::Transform* parent);
  // Title, card picture and place colour from the event's configuration and its task's icon set. Throws
  // for an event, task or icon set that is not configured, or a set without a Shortcut or PlayerPlaceBg icon.
  void UpdateEventShortcut(InGameEventShortcutView& view, InGameEventType eventType, const std::string& eventId);

 private:
  std::shared_ptr<DCShortcutViewFactory> factory_;
  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<DailyChampionshipSettings> settings_;
};

// Opens an event's window and marks the event as seen by the player.
class InGameEventViewResolver final {
 public:
  using Inject = engine::Constructor<std::shared_ptr<InGameEventsSaveComponent>, std::vector<std::shared_ptr<IDCWindows>>>;
  InGameEventViewResolver(std::shared_ptr<InGameEventsSaveComponent> events, std::vector<std::shared_ptr<IDCWindows>> windows)
      : events_(std::move(events)), windows_(windows.empty() ? nullptr : std::move(windows.front())) {}

  // Marks the event (when it has a record) and opens the championship's leaderboard window; null for
  // another kind or without the championship's windows. An id without a record still opens the window.
  InGameEventWindow* OpenEventView(const std::string& eventId, InGameEventType eventType);
  // Sets IsPlayerInformed of the record of that id and saves it; nothing without a record.
  void ConfirmPlayerIsInformed(const std::string& eventId);
  // The open championship window for a championship record; null otherwise.
  InGameEventWindow* GetEventWindow(const InGameEventSaveModel& record);

 private:
  std::shared_ptr<InGameEventsSaveComponent> events_;
  std::shared_ptr<IDCWindows> windows_;
};

}  // namespace Game
