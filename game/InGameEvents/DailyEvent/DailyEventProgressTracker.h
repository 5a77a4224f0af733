#pragma once

#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "game/InGameEvents/DailyEvent/DailyEventTask.h"

namespace Game {

// Owns the day's task objects: draws the tasks of a new event, rebuilds them from their records, adds up
// the event's points, notes when all are complete and replaces a task after a rewarded ad.
class DailyEventProgressTracker final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<DailyTaskServicesProvider>>;
  explicit DailyEventProgressTracker(std::shared_ptr<DailyTaskServicesProvider> services)
      : services_(std::move(services)) {}

  void Initialize() override;

  const std::vector<std::shared_ptr<DailyEventTask>>& DailyEventTasks() const { return tasks_; }
  float MaxEventPoints() const { return maxEventPoints_; }
  float CurrentEventPoints() const { return currentEventPoints_; }
  float EventProgress() const { return maxEventPoints_ <= 0 ? 0 : currentEventPoints_ / maxEventPoints_; }

  // Rebuilds the tasks from their records and recounts the points; fires DailyEventTasksPrepared.
  void Init();
  // Puts another task of the same complexity in the place of `prevTask` (nothing without a candidate), and
  // counts the points anew at once.
  void UpdateTask(const std::shared_ptr<DailyEventTask>& prevTask);

 private:
  void StartEvent();
  void CalculateEventProgress();
  void CheckAllTasksComplete();
  // Null (with a log line) for a record whose task, type or parameters the configuration lacks.
  std::shared_ptr<DailyEventTask> CreateTask(const DailyEventTaskSave& record, std::int32_t index) const;
  void SortByIndex();

  std::shared_ptr<DailyTaskServicesProvider> services_;
  std::vector<std::shared_ptr<DailyEventTask>> tasks_;
  float maxEventPoints_ = 0;
  float currentEventPoints_ = 0;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
