#include "game/InGameEvents/InGameEventReminders.h"

#include <algorithm>

#include "game/InGameEvents/InGameEventSignals.h"

namespace Game {

namespace {

bool IsRunningAndUnseen(const InGameEventSaveModel& record) {
  return !record.IsPlayerInformed && record.IsStarted() && !record.IsEnded();
}

}  // namespace

void InGameEventShortcutReminder::Init(const std::string& eventId) {
  eventId_ = eventId;
  UpdateState();
}

// A template laid out outside the game has no services: its badges stay as drawn.
void InGameEventShortcutReminder::Start() {
  if (signalBus_ == nullptr) return;
  saved_ = signalBus_->Subscribe<InGameEventSaved>([this] { UpdateState(); });
  UpdateState();
}

void InGameEventShortcutReminder::OnDestroy() {
  saved_.Reset();
  Reminder::OnDestroy();
}

bool InGameEventShortcutReminder::NeedToRemind() {
  // A card not yet given its event shows no badge.
  if (eventId_.empty() || events_ == nullptr) return false;
  const InGameEventsSaveComponent::Record record = events_->GetEventById(eventId_);
  return record != nullptr && IsRunningAndUnseen(*record);
}

void InGameEventsPageReminder::Start() {
  if (signalBus_ == nullptr) return;
  saved_ = signalBus_->Subscribe<InGameEventSaved>([this] {
    if (!NeedToRemind()) DisableReminder();
  });
}

void InGameEventsPageReminder::OnDestroy() {
  saved_.Reset();
  Reminder::OnDestroy();
}

bool InGameEventsPageReminder::NeedToRemind() {
  if (events_ == nullptr) return false;
  const auto& records = events_->InGameEvents();
  return std::any_of(records.begin(), records.end(), [](const InGameEventsSaveComponent::Record& record) {
    return record->InGameEventType != InGameEventType::DailyTasksEvent && IsRunningAndUnseen(*record);
  });
}

}  // namespace Game
