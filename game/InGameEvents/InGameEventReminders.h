#pragma once

#include <memory>
#include <string>

#include "engine/signals/SignalBus.h"
#include "game/InGameEvents/InGameEventsSaveComponent.h"
#include "game/Shared/Views/Reminders/Reminder.h"

namespace Game {

// A card's badge: its event runs and the player has not opened it yet. Checks again on every saved record.
class InGameEventShortcutReminder final : public Reminder {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<InGameEventsSaveComponent> events) {
    signalBus_ = std::move(signalBus);
    events_ = std::move(events);
  }
  void Init(const std::string& eventId);

 protected:
  void Start() override;
  void OnDestroy() override;
  bool NeedToRemind() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<InGameEventsSaveComponent> events_;
  std::string eventId_;
  engine::Subscription saved_;
};

// The events tab's badge: some running event other than the daily tasks is not opened yet. A saved record
// only ever takes it away; it comes back when the tab shows again.
class InGameEventsPageReminder final : public Reminder {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<InGameEventsSaveComponent> events) {
    signalBus_ = std::move(signalBus);
    events_ = std::move(events);
  }

 protected:
  void Start() override;
  void OnDestroy() override;
  bool NeedToRemind() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<InGameEventsSaveComponent> events_;
  engine::Subscription saved_;
};

}  // namespace Game
