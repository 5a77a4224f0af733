/*
 * Turns the saved task records of the daily event into live task objects and keeps the point
 * totals in step with them. The start of an event writes a record for each drawn task and then
 * goes through the same rebuild as a restart, so the records are the source and the objects
 * follow. Signals drive the rest: progress leads to the check for completion, a claimed reward to
 * a recount. The list stays sorted by TaskIndex, the task's place among the records.
 */
#include "game/InGameEvents/DailyEvent/DailyEventProgressTracker.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/InGameEvents/DailyEvent/DailyEventState.h"
#include "game/InGameEvents/DailyEvent/DailyTaskDraw.h"

namespace Game {

void DailyEventProgressTracker::Initialize() {
  engine::SignalBus& signals = *services_->SignalBus;
  subscriptions_.push_back(signals.Subscribe<DailyEventStarted>([this] { StartEvent(); }));
  subscriptions_.push_back(signals.Subscribe<DailyEventTaskProgressChanged>([this] { CheckAllTasksComplete(); }));
  subscriptions_.push_back(signals.Subscribe<DailyEventTaskRewardClaimed>([this] { CalculateEventProgress(); }));
}

void DailyEventProgressTracker::StartEvent() {
  const auto current = CurrentDailyEvent(*services_->InGameEvents);
  if (!current) return;
  const auto blocks = services_->DailyEventConfigs->ParseTasksInEvent(current->Id());
  // Setting progress 0 creates the record of a drawn task. The records keep the drawn order, which
  // Init then uses for the indices.
  for (const std::string& id : DrawDailyTaskIds(*services_->DailyEventConfigs, blocks, engine::Random::Shared())) {
    services_->DailyEventSaveableComponent->SetTaskProgress(id, 0);
  }
  Init();
}

void DailyEventProgressTracker::Init() {
  // Others may still share a task dropped here, so it is stopped first; otherwise it could go on
  // reacting to signals and writing progress.
  for (const auto& task : tasks_) task->StopTask();
  tasks_.clear();
  // This is a copy, so the loop does not depend on the saved list staying unchanged while tasks
  // are built.
  const auto records = services_->DailyEventSaveableComponent->State().DailyTaskSaves;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // A record that cannot be built leaves a gap, and the others keep their indices: with the
    // middle one of three missing, the tasks have 0 and 2.
    if (auto task = CreateTask(records[i], static_cast<std::int32_t>(i))) tasks_.push_back(std::move(task));
  }
  SortByIndex();
  CalculateEventProgress();
  // Fired last, so that listeners find the finished list and the new totals.
  services_->SignalBus->Fire<DailyEventTasksPrepared>();
}

void DailyEventProgressTracker::UpdateTask(const std::shared_ptr<DailyEventTask>& task) {
  // Held here: the caller's handle may be the list's own entry, which the replacement drops.
  const std::shared_ptr<DailyEventTask> prevTask = task;
  const DailyEventTaskConfig* next =
      DrawReplacementTask(*services_->DailyEventConfigs, *prevTask, tasks_, engine::Random::Shared());
  // Leaves before anything is touched, so without a candidate the old task runs on and no signal
  // fires.
  if (next == nullptr) return;
  prevTask->StopTask();
  const auto& records = services_->DailyEventSaveableComponent->State().DailyTaskSaves;
  const auto place = std::find_if(records.begin(), records.end(), [&prevTask](const DailyEventTaskSave& record) {
    return engine::EqualsIgnoringCase(record.Id, prevTask->TaskConfig().Id);
  });
  // Starts from zero progress, marked as updated but not yet notified.
  const DailyEventTaskSave record{next->Id, 0, false, true, false};
  if (place != records.end()) {
    services_->DailyEventSaveableComponent->ReplaceTaskSave(static_cast<std::size_t>(place - records.begin()), record);
  }
  std::erase(tasks_, prevTask);
  // The new task inherits the old index but is appended at the end; the sort below puts it back in
  // its place.
  if (auto next = CreateTask(record, prevTask->TaskIndex)) tasks_.push_back(std::move(next));
  SortByIndex();
  CalculateEventProgress();
  services_->SignalBus->Fire<DailyEventTasksPrepared>();
}

// Counts from zero each time, so a repeated signal cannot add a reward twice. With tasks of 20 and
// 5 points and the first claimed, the totals are 25 and 20. A task without a record adds to the
// maximum only.
void DailyEventProgressTracker::CalculateEventProgress() {
  maxEventPoints_ = 0;
  currentEventPoints_ = 0;
  for (const auto& task : tasks_) {
    maxEventPoints_ += task->TaskConfig().Points;
    const DailyEventTaskSave* save = task->EventTaskSave();
    if (save && save->IsRewardClaimed) currentEventPoints_ += task->TaskConfig().Points;
  }
}

void DailyEventProgressTracker::CheckAllTasksComplete() {
  const bool allComplete = std::all_of(tasks_.begin(), tasks_.end(), [](const std::shared_ptr<DailyEventTask>& task) {
    return task->OverallProgressPercentage() >= 1;
  });
  // std::all_of is true for an empty range, so without the first test an empty list would count as
  // a completed day.
  if (!tasks_.empty() && allComplete) {
    services_->DailyEventSaveableComponent->SaveTasksCompletionTime(services_->DailyEventTimer->SecondsFromStart());
  }
}

std::shared_ptr<DailyEventTask> DailyEventProgressTracker::CreateTask(const DailyEventTaskSave& record,
                                                                      std::int32_t index) const {
  const DailyEventConfigs& configs = *services_->DailyEventConfigs;
  const DailyEventTaskConfig* config = configs.GetTaskConfigById(record.Id);
  const DailyEventTaskTypeConfig* type = config ? configs.GetTaskTypeConfigById(config->TaskTypeId) : nullptr;
  std::shared_ptr<DailyEventTask> task;
  // Bad parameters end in a warning and null, so one faulty record does not keep the remaining
  // tasks from being built.
  try {
    if (type) task = CreateDailyEventTask(services_, *config, *type);
  } catch (const std::invalid_argument& error) {
    engine::Log::Warning("Daily Tasks: task " + record.Id + " cannot be built: " + error.what());
    return nullptr;
  }
  // Reached with null when the configuration or its type was not found, or when no task object
  // came back.
  if (!task) {
    engine::Log::Warning("Daily Tasks: task " + record.Id + " has no configuration, type or kind; it is skipped");
    return nullptr;
  }
  task->TaskIndex = index;
  return task;
}

void DailyEventProgressTracker::SortByIndex() {
  std::stable_sort(tasks_.begin(), tasks_.end(),
                   [](const auto& left, const auto& right) { return left->TaskIndex < right->TaskIndex; });
}

}  // namespace Game
