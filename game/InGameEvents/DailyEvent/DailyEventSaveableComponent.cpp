/*
 * Edits the daily event's saved state in memory and asks for a save after the change. The task
 * setters share one path: FindOrAdd looks the record up by id and appends a default one when it is
 * missing, so a setter may be called before the task has a record.
 */
#include "game/InGameEvents/DailyEvent/DailyEventSaveableComponent.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace Game {

const DailyEventTaskSave* DailyEventSaveableComponent::GetTaskSaveById(const std::string& taskId) const {
  const auto& tasks = save_.DailyTaskSaves;
  const auto found = std::find_if(tasks.begin(), tasks.end(), [&taskId](const DailyEventTaskSave& task) {
    return engine::EqualsIgnoringCase(task.Id, taskId);
  });
  // The pointer goes into the vector, so appending or clearing records makes it invalid; look it
  // up again after such a change.
  return found == tasks.end() ? nullptr : &*found;
}

DailyEventTaskSave& DailyEventSaveableComponent::FindOrAdd(const std::string& taskId) {
  // The cast is allowed because this method is not const and save_ is not a const object; it
  // spares a second copy of the search.
  if (const DailyEventTaskSave* found = GetTaskSaveById(taskId)) return const_cast<DailyEventTaskSave&>(*found);
  DailyEventTaskSave& added = save_.DailyTaskSaves.emplace_back();
  added.Id = taskId;
  return added;
}

void DailyEventSaveableComponent::SetTaskProgress(const std::string& taskId, float progress) {
  FindOrAdd(taskId).ProgressCount = progress;
  ScheduleSave();
}

void DailyEventSaveableComponent::SetTaskUpdated(const std::string& taskId, bool updated) {
  FindOrAdd(taskId).IsTaskUpdated = updated;
  ScheduleSave();
}

void DailyEventSaveableComponent::SetTaskUpdatedNotified(const std::string& taskId, bool notified) {
  FindOrAdd(taskId).IsTaskUpdatedNotified = notified;
  ScheduleSave();
}

void DailyEventSaveableComponent::SetTaskRewardClaimed(const std::string& taskId) {
  FindOrAdd(taskId).IsRewardClaimed = true;
  ScheduleSave();
}

void DailyEventSaveableComponent::ReplaceTaskSave(std::size_t index, DailyEventTaskSave record) {
  // An index past the end changes nothing and asks for no save.
  if (index >= save_.DailyTaskSaves.size()) return;
  save_.DailyTaskSaves[index] = std::move(record);
  ScheduleSave();
}

void DailyEventSaveableComponent::SaveClaimedReward(std::int32_t rewardIndex) {
  // Duplicates are not filtered here: claiming index 2 twice stores it twice.
  save_.ClaimedRewardsIndexes.push_back(rewardIndex);
  ScheduleSave();
}

void DailyEventSaveableComponent::SetPlayerInformed(bool isInformed) {
  save_.IsPlayerInformed = isInformed;
  ScheduleSave();
}

void DailyEventSaveableComponent::IncreaseEventsCounter() {
  ++save_.EventsCounter;
  ScheduleSave();
}

void DailyEventSaveableComponent::SaveTasksCompletionTime(std::int32_t seconds) {
  save_.SecondsFromStartTasksCompletion = seconds;
  ScheduleSave();
}

void DailyEventSaveableComponent::ResetSaves() {
  save_.IsPlayerInformed = false;
  save_.ClaimedRewardsIndexes.clear();
  save_.DailyTaskSaves.clear();
  save_.SecondsFromStartTasksCompletion = 0;
  ScheduleSave();
}

}  // namespace Game
