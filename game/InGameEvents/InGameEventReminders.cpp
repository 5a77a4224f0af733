/*
 * Decides when the badges over live events show. Both reminders subscribe to saved records through
 * FollowSaves and judge a record by the same test, but react differently: the shortcut one updates
 * its state either way, while the page one only switches itself off.
 */
#include "game/InGameEvents/InGameEventReminders.h"

#include <algorithm>

#include "game/InGameEvents/InGameEventSignals.h"

namespace Game {

namespace {

bool IsRunningAndUnseen(const InGameEventSaveModel& record) {
  return !record.IsPlayerInformed && record.IsStarted() && !record.IsEnded();
}

}  // namespace

// Ends the subscription first, because its callback holds a bare pointer to this object.
void SavedEventsReminder::OnDestroy() {
  saved_.Reset();
  Reminder::OnDestroy();
}

bool SavedEventsReminder::FollowSaves(std::function<void()> onSaved) {
  if (signalBus_ == nullptr) return false;
  saved_ = signalBus_->Subscribe<InGameEventSaved>(std::move(onSaved));
  return true;
}

void InGameEventShortcutReminder::Init(const std::string& eventId) {
  eventId_ = eventId;
  UpdateState();
}

void InGameEventShortcutReminder::Start() {
  // Checks again once subscribed, since records may have changed since Init.
  if (FollowSaves([this] { UpdateState(); })) UpdateState();
}

bool InGameEventShortcutReminder::NeedToRemind() {
  // A card not yet given its event shows no badge.
  if (eventId_.empty() || Events() == nullptr) return false;
  const InGameEventsSaveComponent::Record record = Events()->GetEventById(eventId_);
  return record != nullptr && IsRunningAndUnseen(*record);
}

void InGameEventsPageReminder::Start() {
  FollowSaves([this] {
    if (!NeedToRemind()) DisableReminder();
  });
}

bool InGameEventsPageReminder::NeedToRemind() {
  if (Events() == nullptr) return false;
  const auto& records = Events()->InGameEvents();
  // One matching record is enough, so opening one event leaves the badge on while another is
  // unseen.
  return std::any_of(records.begin(), records.end(), [](const InGameEventsSaveComponent::Record& record) {
    return record->InGameEventType != InGameEventType::DailyTasksEvent && IsRunningAndUnseen(*record);
  });
}

}  // namespace Game
