#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game {

// One task of the day's event: its configuration id, progress, claim and whether it replaced another.
struct DailyEventTaskSave {
  std::string Id;
  float ProgressCount = 0;
  bool IsRewardClaimed = false;
  bool IsTaskUpdated = false;
  bool IsTaskUpdatedNotified = false;
};

// The daily event between runs: the closed events counted, and the current event's tasks, claimed
// milestones, acknowledgement and the second at which every task was complete (0: not all).
struct DailyEventSave : Corvath::Saves::ISaveComponent {
  bool IsTutorialShown = false;
  std::int32_t EventsCounter = 0;
  std::int32_t SecondsFromStartTasksCompletion = 0;
  bool IsPlayerInformed = false;
  std::vector<std::int32_t> ClaimedRewardsIndexes;
  std::vector<DailyEventTaskSave> DailyTaskSaves;
};

CORVATH_SAVE_FIELDS(DailyEventTaskSave, Id, ProgressCount, IsRewardClaimed, IsTaskUpdated, IsTaskUpdatedNotified)
CORVATH_SAVE_FIELDS(DailyEventSave, IsTutorialShown, EventsCounter, SecondsFromStartTasksCompletion, IsPlayerInformed,
                    ClaimedRewardsIndexes, DailyTaskSaves)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::DailyEventSave, "DailyEventSave");
