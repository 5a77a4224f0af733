#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/signals/SignalBus.h"
#include "game/InGameEvents/InGameEventsSaveComponent.h"
#include "game/Shared/Views/Reminders/Reminder.h"

namespace Game {

// A badge over the saved live events, checked again as records are saved.
class SavedEventsReminder : public Reminder {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<InGameEventsSaveComponent> events) {
    signalBus_ = std::move(signalBus);
    events_ = std::move(events);
  }

 protected:
  void OnDestroy() override;
  // Calls `onSaved` on every saved record; a template laid out outside the game has no services and
  // follows nothing, so its badge stays as drawn (false).
  bool FollowSaves(std::function<void()> onSaved);
  const InGameEventsSaveComponent* Events() const { return events_.get(); }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<InGameEventsSaveComponent> events_;
  engine::Subscription saved_;
};

// A card's badge: its event runs and the player has not opened it yet. Checks again on every saved record.
class InGameEventShortcutReminder final : public SavedEventsReminder {
 public:
  void Init(const std::string& eventId);

 protected:
  void Start() override;
  bool NeedToRemind() override;

 private:
  std::string eventId_;
};

// The events tab's badge: some running event other than the daily tasks is not opened yet. A saved record
// only ever takes it away; it comes back when the tab shows again.
class InGameEventsPageReminder final : public SavedEventsReminder {
 protected:
  void Start() override;
  bool NeedToRemind() override;
};

}  // namespace Game
