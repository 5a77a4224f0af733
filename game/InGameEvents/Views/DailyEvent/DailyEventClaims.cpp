/*
 * Lets a claim through only while the save does not list it as done, then writes it to the save
 * and fires the signals. The write comes first because views that react to the signals read the
 * save again and would otherwise still see the reward as waiting.
 */
#include "game/InGameEvents/Views/DailyEvent/DailyEventClaims.h"

#include <algorithm>

#include "game/InGameEvents/DailyEvent/DailyEventTask.h"

namespace Game {

bool DailyEventClaims::ClaimTask(const DailyEventTask& task, TaskClaimMethod method) const {
  const DailyEventTaskSave* record = task.EventTaskSave();
  if (record == nullptr || record->IsRewardClaimed || !task.IsPassed()) return false;
  const std::string taskId = task.TaskConfig().Id;
  saves_->SetTaskRewardClaimed(taskId);
  signalBus_->Fire(DailyEventTaskRewardClaimed{taskId});
  const auto current = loader_->CurrentEvent();
  signalBus_->Fire(DailyEventAnalyticsSignals::DailyEventTaskRewardClaimed{
      .TaskId = taskId, .EventId = current ? current->EventId.value_or("") : std::string(), .TaskClaimMethod = method});
  return true;
}

bool DailyEventClaims::ClaimMilestone(const EventRewardsBlockInfo& milestone) const {
  // The threshold is not checked here: the caller has to do it, as
  // DailyEventRewardView::ClaimReward does with IsPassed.
  const auto& claimed = saves_->State().ClaimedRewardsIndexes;
  if (std::find(claimed.begin(), claimed.end(), milestone.RewardIndex) != claimed.end()) return false;
  saves_->SaveClaimedReward(milestone.RewardIndex);
  signalBus_->Fire(DailyEventRewardClaimed{milestone.RewardType, static_cast<float>(milestone.RewardAmount)});
  return true;
}

}  // namespace Game
