/*
 * Prepares the daily event for the current UTC day: it resumes an event started today, or closes
 * the old one and starts the next. A PrepareDailyEvent signal leads to Prepare, which obtains the
 * global date, waiting for it if necessary, and hands it to PrepareWith. There the level check
 * comes first, then the tracker and the timer are started and DailyEventPrepared is sent. Saved
 * event records determine which event comes next, and isPrepared_ blocks a second preparation
 * until the timer runs out. Initialize must run first, as it makes the subscriptions.
 */
#include "game/InGameEvents/DailyEvent/DailyEventLoader.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/InGameEvents/DailyEvent/DailyEventState.h"
#include "game/InGameEvents/DateTimeParser.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"

namespace Game {
namespace {

// The starting value when no event has ended: priorities from -999 upwards pass the comparison in
// ChooseNextEvent.
constexpr std::int32_t kNoPassedPriority = -999;

using Corvath::Saves::UtcTime;

// Compares calendar days in UTC, not a span of 24 hours: 23:59 and 00:01 are different days though
// two minutes apart.
bool SameDay(UtcTime left, UtcTime right) {
  return std::chrono::floor<std::chrono::days>(left) == std::chrono::floor<std::chrono::days>(right);
}

std::int64_t SecondsBetween(UtcTime from, UtcTime to) {
  return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}

// 2 of 4 gives 0.5. A MaxProgress of 0 or less counts as complete, which also avoids the division
// by zero.
float TaskFraction(const DailyEventTaskSave& record, const DailyEventTaskConfig& config) {
  return config.MaxProgress <= 0 ? 1.0f : record.ProgressCount / config.MaxProgress;
}

// "GoldCoin with index 0,GreenGift with index 2", or "none" when no milestone was claimed.
std::string CollectedRewardsText(const DailyEventConfigs& configs, const std::string& eventId,
                                 const std::vector<std::int32_t>& claimed) {
  // Stays empty if the milestones do not read. The failure is only logged, so a bad text cannot
  // stop the event from being closed; the result is then "none".
  std::vector<EventRewardsBlockInfo> rewards;
  try {
    rewards = configs.ParseRewardsInEvent(eventId);
  } catch (const std::invalid_argument& error) {
    engine::Log::Warning(std::string("Daily Tasks: the milestones do not read: ") + error.what());
  }
  std::string text;
  for (const std::int32_t index : claimed) {
    const auto reward = std::find_if(rewards.begin(), rewards.end(),
                                     [index](const EventRewardsBlockInfo& block) { return block.RewardIndex == index; });
    if (reward == rewards.end()) continue;
    if (!text.empty()) text += ",";
    text += engine::EnumToName(reward->RewardType) + " with index " + std::to_string(reward->RewardIndex);
  }
  return text.empty() ? "none" : text;
}

}  // namespace

void DailyEventLoader::Initialize() {
  prepare_ = services_->SignalBus->Subscribe<PrepareDailyEvent>([this] { Prepare(); });
  // Only lifts the block. The next event is prepared when another PrepareDailyEvent signal
  // arrives.
  services_->DailyEventTimer->OnRanOut([this] { isPrepared_ = false; });
}

std::shared_ptr<InGameEventSaveModel> DailyEventLoader::CurrentEvent() const {
  return CurrentDailyEvent(*services_->InGameEvents);
}

// Example: levels 2, 5 and 4 in a game past its first status give 2 + 5 + 4 + 1 - 3 = 9, enough
// for a MinLevel up to 9.
bool DailyEventLoader::IsLevelEnough() const {
  const std::int32_t started = levels_->IsInitialStatus() ? 0 : 1;
  // Counted wide: saturated level counters (the largest number) do not wrap the sum.
  const std::int64_t sum = std::int64_t{levels_->TimeAttackLevel()} + levels_->ShapesLevel() + levels_->SortLevel() +
                           started - 3;
  return sum >= services_->DailyEventConfigs->EventGeneralConfig.MinLevel;
}

void DailyEventLoader::Prepare() {
  // While a wait for the date is pending, further signals are dropped, as the waiting handler will
  // do the preparation.
  if (waiting_) return;
  if (const auto now = dateTime_->TryGetCurrentGlobalDateTime()) {
    PrepareWith(*now);
    return;
  }
  waiting_ = true;
  dateTimeUpdated_ = {};
  dateTimeUpdated_ = services_->SignalBus->Subscribe<GlobalDateTimeUpdated>([this](const GlobalDateTimeUpdated& update) {
    waiting_ = false;
    dateTimeUpdated_ = {};
    PrepareWith(update.CurrentDateTime);
  });
}

void DailyEventLoader::PrepareWith(UtcTime now) {
  if (!IsLevelEnough() || isPrepared_) return;
  const auto current = CurrentEvent();
  const bool configured = current && services_->DailyEventConfigs->GetEventConfigById(current->Id()) != nullptr;
  if (current && !configured) {
    engine::Log::Warning("Daily Tasks: event " + current->Id() + " has no configuration; it is closed and skipped");
  }
  // Resuming on the same day keeps the saved tasks and claims and sends no DailyEventStarted.
  if (configured && SameDay(now, current->GetStartDateTime())) {
    tracker_->Init();
    StartTimer(*current, now);
    MarkPrepared();
    return;
  }
  // Both steps read the saved tasks of the old event, so they must come before StartNextEvent,
  // which resets them.
  if (current) {
    ReportUnfinishedTasks(*current);
    CloseEvent(current, now);
  }
  // On failure isPrepared_ stays false, so a later signal tries again.
  if (!StartNextEvent(now)) return;
  tracker_->Init();
  // Fetched again because current, if set, is still the closed event.
  StartTimer(*CurrentEvent(), now);
  MarkPrepared();
  engine::Log::Info("<color=red>Daily Event prepared</color>");
}

void DailyEventLoader::ReportUnfinishedTasks(const InGameEventSaveModel& current) const {
  for (const DailyEventTaskSave& record : services_->DailyEventSaveableComponent->State().DailyTaskSaves) {
    const DailyEventTaskConfig* config = services_->DailyEventConfigs->GetTaskConfigById(record.Id);
    if (config == nullptr) continue;
    const float fraction = TaskFraction(record, *config);
    if (fraction < 1) {
      services_->SignalBus->Fire(DailyEventAnalyticsSignals::DailyTaskNotCompleted{record.Id, current.Id(), fraction});
    }
  }
}

void DailyEventLoader::CloseEvent(const std::shared_ptr<InGameEventSaveModel>& current, UtcTime now) {
  DailyEventSaveableComponent& saves = *services_->DailyEventSaveableComponent;
  // Raised before the state is read, so the reported number includes this event: the first one
  // closed reports 1.
  saves.IncreaseEventsCounter();
  // The end date must be set before the record is saved; the choice of the next event relies on
  // IsEnded.
  current->SaveEndDateTime(now);
  services_->InGameEvents->SaveInGameEvent(current);
  engine::Log::Info("<color=red>Daily Tasks: finished event (id = " + current->Id() +
                    ", start = " + current->StartDateTime.value_or("") + ",end = " + current->EndDateTime.value_or("") +
                    ")</color>");

  const DailyEventSave& state = saves.State();
  DailyEventAnalyticsSignals::DailyTasksEventPassed passed;
  passed.EventId = current->Id();
  passed.EventNumberForPlayer = state.EventsCounter;
  float claimedPoints = 0;
  float allPoints = 0;
  for (const DailyEventTaskSave& record : state.DailyTaskSaves) {
    if (!passed.TasksIds.empty()) passed.TasksIds += ",";
    passed.TasksIds += record.Id;
    if (const DailyEventTaskConfig* config = services_->DailyEventConfigs->GetTaskConfigById(record.Id)) {
      // Tasks of 10, 20 and 30 points with the first two claimed give 100 * 30 / 60 = 50 percent.
      // A task without configuration is listed by id but adds no points.
      allPoints += config->Points;
      if (record.IsRewardClaimed) claimedPoints += config->Points;
    }
  }
  // No points to claim reads as none claimed, not as 0/0.
  passed.CompletionPercentage = allPoints > 0 ? 100 * claimedPoints / allPoints : 0;
  passed.CollectedRewards = CollectedRewardsText(*services_->DailyEventConfigs, current->Id(), state.ClaimedRewardsIndexes);
  // From the start to the close, within the event's day: the timer may have run out or never run here.
  passed.SecondsFromDailyEventStart =
      state.SecondsFromStartTasksCompletion != 0
          ? state.SecondsFromStartTasksCompletion
          : std::clamp<std::int64_t>(SecondsBetween(current->GetStartDateTime(), now), 0, DailyEventTimer::MaxSeconds);
  services_->SignalBus->Fire(passed);
  services_->SignalBus->Fire<DailyEventFinished>();
}

bool DailyEventLoader::StartNextEvent(UtcTime now) {
  services_->DailyEventSaveableComponent->ResetSaves();
  InGameEventsSaveComponent& events = *services_->InGameEvents;
  const auto saved = SavedDailyEvents(events);
  const auto ended = std::count_if(saved.begin(), saved.end(), [](const auto& record) { return record->IsEnded(); });
  // Once as many events have ended as are configured, the cycle is complete, and dropping the
  // records makes them eligible again.
  if (static_cast<std::size_t>(ended) >= services_->DailyEventConfigs->EventsConfigs.size()) {
    events.RemoveAllInGameEventsOfType(InGameEventType::DailyTasksEvent);
  }
  const DailyEventConfig* next = ChooseNextEvent();
  // Fewer events may have ended and still none be eligible: with priorities 1 and 2 and only the
  // second ended, the first is below the highest passed. Without saved records a retry would
  // choose the same, so it is skipped.
  if (next == nullptr && !SavedDailyEvents(events).empty()) {
    engine::Log::Warning("Daily Tasks: no event is left to play; a new cycle starts");
    events.RemoveAllInGameEventsOfType(InGameEventType::DailyTasksEvent);
    next = ChooseNextEvent();
  }
  if (next == nullptr) {
    engine::Log::Warning("Daily Tasks: no event is configured; nothing is prepared");
    return false;
  }
  auto record = std::make_shared<InGameEventSaveModel>();
  record->EventId = next->Id;
  record->InGameEventType = InGameEventType::DailyTasksEvent;
  // The start is midnight UTC of the day, not the moment of preparation. SameDay and the timer
  // both measure from it.
  record->SaveStartDateTime(std::chrono::floor<std::chrono::days>(now));
  events.SaveInGameEvent(record);
  engine::Log::Info("<color=red>Daily Tasks: started event (id = " + next->Id + ", start = " +
                    record->StartDateTime.value_or("") + ")</color>");
  services_->SignalBus->Fire<DailyEventStarted>();
  return true;
}

// Picks the lowest priority that is not below the highest one ended, among events with no saved
// record. Equal priorities are allowed: of 1, 2 and 2, with the first two ended, the third is
// chosen. Among equals the earlier in the configuration wins, because the comparison is strict.
const DailyEventConfig* DailyEventLoader::ChooseNextEvent() const {
  const DailyEventConfigs& configs = *services_->DailyEventConfigs;
  const auto saved = SavedDailyEvents(*services_->InGameEvents);
  std::int32_t highestPassed = kNoPassedPriority;
  for (const auto& record : saved) {
    const DailyEventConfig* config = record->IsEnded() ? configs.GetEventConfigById(record->Id()) : nullptr;
    if (config != nullptr) highestPassed = std::max(highestPassed, config->Priority);
  }
  const DailyEventConfig* chosen = nullptr;
  for (const DailyEventConfig& candidate : configs.EventsConfigs) {
    // A saved record counts whether ended or not, and letter case is ignored, unlike in
    // GetEventConfigById.
    const bool played = std::any_of(saved.begin(), saved.end(), [&candidate](const auto& record) {
      return engine::EqualsIgnoringCase(record->Id(), candidate.Id);
    });
    if (candidate.Priority < highestPassed || played) continue;
    if (chosen == nullptr || candidate.Priority < chosen->Priority) chosen = &candidate;
  }
  return chosen;
}

// Runs for what is left of the day: for an event prepared at 10:00 UTC, 36000 seconds are already
// taken off.
void DailyEventLoader::StartTimer(const InGameEventSaveModel& current, UtcTime now) {
  const std::int64_t gone = SecondsBetween(current.GetStartDateTime(), now);
  services_->DailyEventTimer->StartTimer(static_cast<float>(DailyEventTimer::MaxSeconds - gone));
}

void DailyEventLoader::MarkPrepared() {
  // Set before the signal, so a listener that asks for preparation again finds it done.
  isPrepared_ = true;
  services_->SignalBus->Fire<DailyEventPrepared>();
}

}  // namespace Game
