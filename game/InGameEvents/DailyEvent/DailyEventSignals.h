#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/InGameEvents/InGameEventTypes.h"

namespace Game {

class DailyEventTask;

// The daily event's signals: preparing the day's event, its tasks' progress and claims, and the day timer.
struct PrepareDailyEvent {};
struct DailyEventPrepared {};
struct DailyEventStarted {};
struct DailyEventFinished {};
struct DailyEventTasksPrepared {};
struct DailyEventTaskProgressChanged {
  std::string TaskId;
};
struct DailyEventTaskRewardClaimed {
  std::string TaskId;
};
struct DailyEventRewardClaimed {
  Game::RewardType RewardType = Game::RewardType::None;
  float RewardAmount = 0;
};
struct DailyEventTaskUpdated {
  std::shared_ptr<DailyEventTask> PrevTask;
  std::shared_ptr<DailyEventTask> NextTask;
};
struct DailyEventTimerStarted {};
struct DailyEventTimerEnded {};

enum class TaskCompletionMethod : std::int32_t { CompletedWithRewardAd = 0, CompletedByPlaying = 1 };
enum class TaskClaimMethod : std::int32_t {
  ClaimedWithRewardAd = 0,
  ClaimedByTaskCompletingDailyTasksWindow = 1,
  ClaimedByTaskCompletingLevelCompletedWindow = 2,
};

// What analytics hears of the daily event.
namespace DailyEventAnalyticsSignals {

// An event was closed: its tasks, how much of its points were claimed (a percentage), its milestones
// claimed ("GoldCoin with index 0,GreenGift with index 2" or "none") and its seconds from start to close.
struct DailyTasksEventPassed {
  std::string EventId;
  std::int32_t EventNumberForPlayer = 0;
  std::string TasksIds;
  float CompletionPercentage = 0;
  std::string CollectedRewards;
  std::int64_t SecondsFromDailyEventStart = 0;
};
// A task left unfinished by a closed event; the fraction done (0 to 1).
struct DailyTaskNotCompleted {
  std::string TaskId;
  std::string EventId;
  float TaskCompletionPercentage = 0;
};
struct DailyTaskCompleted {
  std::string TaskId;
  std::string EventId;
  Game::TaskCompletionMethod TaskCompletionMethod = Game::TaskCompletionMethod::CompletedByPlaying;
  float SecondsFromStart = 0;
};
struct DailyEventTaskRewardClaimed {
  std::string TaskId;
  std::string EventId;
  Game::TaskClaimMethod TaskClaimMethod = Game::TaskClaimMethod::ClaimedByTaskCompletingDailyTasksWindow;
};

}  // namespace DailyEventAnalyticsSignals

}  // namespace Game

// Analytics reports the methods by name.
MORDANE_ENUM_NAMES(Game::TaskCompletionMethod,
                   {Game::TaskCompletionMethod::CompletedWithRewardAd, "CompletedWithRewardAd"},
                   {Game::TaskCompletionMethod::CompletedByPlaying, "CompletedByPlaying"});
MORDANE_ENUM_NAMES(Game::TaskClaimMethod, {Game::TaskClaimMethod::ClaimedWithRewardAd, "ClaimedWithRewardAd"},
                   {Game::TaskClaimMethod::ClaimedByTaskCompletingDailyTasksWindow,
                    "ClaimedByTaskCompletingDailyTasksWindow"},
                   {Game::TaskClaimMethod::ClaimedByTaskCompletingLevelCompletedWindow,
                    "ClaimedByTaskCompletingLevelCompletedWindow"});
