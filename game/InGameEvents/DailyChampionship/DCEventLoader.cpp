/*
 * Keeps the championship's cycle going: it picks the next event by priority, saves it as a record
 * without a start date, and later starts it under the network date. A start resets the player's
 * state for the event, creates a new leaderboard, saves the running record and usually chooses the
 * following event at once. The saved records double as the list of used events, so clearing the
 * passed ones opens a new cycle. The completion checker's limit for the running event is looked up
 * here too.
 */
#include "game/InGameEvents/DailyChampionship/DCEventLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboard.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"

namespace Game {
namespace {

// Candidates at or above the given priority take part, so a new cycle covers priorities from -999
// up.
constexpr std::int32_t kNewCyclePriority = -999;

}  // namespace

DCEventLoader::Record DCEventLoader::GetNextEvent() {
  if (const Record next = championship_->NextEvent()) return next;
  const auto& last = championship_->LastPassedEvent();
  const DCEventConfig* lastConfig = last ? configs_->FindEventConfigIgnoringCase(last->Id()) : nullptr;
  return SelectNextEvent(lastConfig ? lastConfig->Priority : 0);
}

DCEventLoader::Record DCEventLoader::SelectNextEvent(std::int32_t lastPriority) {
  if (!championship_->IsLastPassedEventExists() || !IsAnyNewEventAvailable()) {
    championship_->ResetPassedEvents();
    lastPriority = kNewCyclePriority;
  }
  const DCEventConfig* next = FindNextAvailableEvent(lastPriority);
  if (next == nullptr) {
    // Every event left has a lower priority than the last one: the cycle starts anew.
    engine::Log::Warning("[DailyChampionship] No event is left to schedule; a new cycle starts.");
    championship_->ResetPassedEvents();
    next = FindNextAvailableEvent(kNewCyclePriority);
  }
  if (next == nullptr) {
    engine::Log::Error("[DailyChampionship] No event can be scheduled; nothing starts.");
    return nullptr;
  }
  auto record = std::make_shared<InGameEventSaveModel>();
  record->EventId = next->Id;
  record->InGameEventType = InGameEventType::DailyChampionshipEvent;
  events_->SaveInGameEvent(record);
  engine::Log::Info("<color=red>Next DC event " + next->Id + ".</color>");
  return record;
}

bool DCEventLoader::IsAnyNewEventAvailable() const {
  // Compares counts alone: with three configured events, two records leave one to choose and three
  // leave none.
  return championship_->Events().size() < configs_->EventsConfigs.Events.size();
}

const DCEventConfig* DCEventLoader::FindNextAvailableEvent(std::int32_t priority) const {
  const auto records = championship_->Events();
  const DCEventConfig* chosen = nullptr;
  for (const DCEventConfig& candidate : configs_->EventsConfigs.Events) {
    const bool used = std::any_of(records.begin(), records.end(), [&candidate](const Record& record) {
      return engine::EqualsIgnoringCase(record->Id(), candidate.Id);
    });
    // An equal priority still qualifies, so events sharing one can follow each other, and the
    // earlier in the configuration goes first. With priorities 1, 2 and 3, the first used and a
    // search from 1, the result is 2.
    if (candidate.Priority < priority || used) continue;
    if (chosen == nullptr || candidate.Priority < chosen->Priority) chosen = &candidate;
  }
  return chosen;
}

void DCEventLoader::StartEvent() {
  // A second call during the wait would start the event twice; callbacks added meanwhile are
  // released by the start already under way.
  if (dateWait_.IsWaiting()) return;
  dateWait_.With([this](Corvath::Saves::UtcTime now) { StartEventAt(now); });
}

void DCEventLoader::StartEventAt(Corvath::Saves::UtcTime now) {
  const Record next = GetNextEvent();
  if (!next) {
    ReleaseWaiters();
    return;
  }
  auto record = std::make_shared<InGameEventSaveModel>();
  record->EventId = next->Id();
  record->InGameEventType = InGameEventType::DailyChampionshipEvent;
  record->SaveStartDateTime(now);
  championship_->IncreaseUserChampionshipCounter();
  championship_->SetPlayerRegisteredOnEvent(false);
  leaderboard_->CreateNewLeaderboard(now);
  championship_->SetIsEventStartedPopupShowed(false);
  championship_->SetIsEventEndedPopupShowed(false);
  championship_->SaveEvent(record);
  // With a single configured event nothing is chosen ahead; GetNextEvent selects when it is asked.
  if (configs_->EventsConfigs.Events.size() > 1) {
    const DCEventConfig* config = configs_->FindEventConfigIgnoringCase(record->Id());
    SelectNextEvent(config ? config->Priority : 0);
  }
  // The callbacks run before the signal, so a command locked on this start is released before
  // listeners hear of it.
  ReleaseWaiters();
  signalBus_->Fire<DCEventStarted>();
  engine::Log::Info("<color=red>DC event started.</color>");
}

void DCEventLoader::ReleaseWaiters() {
  // The list is moved out first, so a callback that registers another one adds it for the next
  // start and does not disturb this loop.
  auto waiting = std::move(eventStarted_);
  eventStarted_.clear();
  for (const auto& callback : waiting) callback();
}

std::int32_t DCCompletionChecker::RunningMaxLevels() const {
  const auto running = championship_->CurrentlyRunningEvent();
  if (!running) {
    engine::Log::Info("[DailyChampionship] Completion check with no running event: nothing changes.");
    return 0;
  }
  const DCTaskConfig* task = configs_->GetTaskOfEvent(running->Id());
  // A result of 0 makes the checker stop before comparing points, so an event without a task or
  // limit does not end early.
  return task ? task->MaxLevels : 0;
}

}  // namespace Game
