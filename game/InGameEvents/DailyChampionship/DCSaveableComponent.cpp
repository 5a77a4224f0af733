/*
 * Answers which championship record is running or next by scanning the shared event list afresh on
 * each call, and keeps the player's own championship state in one save struct. Each setter changes
 * a field of that struct and then asks for a save, while changes to the records go through the
 * shared list instead.
 */
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace Game {

std::vector<DCSaveableComponent::Record> DCSaveableComponent::Events() const {
  return events_->GetEventsByType(InGameEventType::DailyChampionshipEvent);
}

DCSaveableComponent::Record DCSaveableComponent::CurrentlyRunningEvent() const {
  for (const Record& record : Events()) {
    if (record->IsStarted() && !record->IsEnded()) return record;
  }
  return nullptr;
}

DCSaveableComponent::Record DCSaveableComponent::NextEvent() const {
  for (const Record& record : Events()) {
    // A passed record has a start as well, so this one test skips both the running and the passed
    // records.
    if (!record->IsStarted()) return record;
  }
  return nullptr;
}

DCSaveableComponent::Record DCSaveableComponent::FindEvent(const std::string& eventId) const {
  for (const Record& record : Events()) {
    if (engine::EqualsIgnoringCase(record->Id(), eventId)) return record;
  }
  return nullptr;
}

bool DCSaveableComponent::IsLastPassedEventExists() const {
  // A saved model with an empty id counts as no passed event. The optional is tested first because
  // it must hold a value before Id() is read.
  return save_.LastPassedEventSave && !save_.LastPassedEventSave->Id().empty();
}

void DCSaveableComponent::IncreaseUserChampionshipCounter() {
  ++save_.UserChampionshipCounter;
  ScheduleSave();
}

void DCSaveableComponent::SetPlayerRegisteredOnEvent(bool registered) {
  save_.IsPlayerRegistered = registered;
  ScheduleSave();
}

void DCSaveableComponent::SetTutorial(bool shown) {
  save_.IsTutorialShown = shown;
  ScheduleSave();
}

void DCSaveableComponent::SetIsEventStartedPopupShowed(bool shown) {
  save_.IsEventStartedWindowShowed = shown;
  ScheduleSave();
}

void DCSaveableComponent::SetIsEventEndedPopupShowed(bool shown) {
  save_.IsEventEndedWindowShowed = shown;
  ScheduleSave();
}

void DCSaveableComponent::SetCooldown(std::int32_t seconds) {
  save_.CooldownDuration = static_cast<float>(seconds);
  ScheduleSave();
}

void DCSaveableComponent::SaveLastPassedEvent(const InGameEventSaveModel& model) {
  save_.LastPassedEventSave = model;
  ScheduleSave();
}

void DCSaveableComponent::SavePendingReward(std::optional<Game::Reward> reward) {
  // An empty optional clears the kept reward.
  save_.PendingReward = std::move(reward);
  ScheduleSave();
}

void DCSaveableComponent::SaveEvent(const Record& model) { events_->SaveInGameEvent(model); }

void DCSaveableComponent::ResetPassedEvents() {
  events_->RemoveAllPassedInGameEventsOfType(InGameEventType::DailyChampionshipEvent);
}

}  // namespace Game
