#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "game/InGameEvents/DailyEvent/DailyEventConfigs.h"
#include "game/InGameEvents/DailyEvent/DailyEventSave.h"
#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"
#include "game/InGameEvents/DailyEvent/DailyTaskServicesProvider.h"
#include "framework/saves/SaveTime.h"

namespace Game {

// One task of the day: listens to its trigger while not complete and adds to the progress kept in its
// record of "DailyEventSave", so it can be dropped and rebuilt from that record at any time.
class DailyEventTask {
 public:
  DailyEventTask(std::shared_ptr<DailyTaskServicesProvider> services, DailyEventTaskConfig config,
                 const DailyEventTaskTypeConfig& type);
  virtual ~DailyEventTask() = default;
  DailyEventTask(const DailyEventTask&) = delete;
  DailyEventTask& operator=(const DailyEventTask&) = delete;

  const DailyEventTaskConfig& TaskConfig() const { return config_; }
  const std::string& Description() const { return description_; }
  std::int32_t TaskIndex = 0;
  // The device's local time of the last growth; the smallest moment until then (not saved).
  Corvath::Saves::UtcTime LastUpdateDateTime = Corvath::Saves::UtcTime::min();

  // Looked up anew on every access; null when the record is gone.
  const DailyEventTaskSave* EventTaskSave() const;
  // Progress over the maximum (1 = complete); a maximum of 0 or less is complete at once.
  float OverallProgressPercentage() const;
  bool IsPassed() const { return OverallProgressPercentage() >= 1; }

  // Counts one occurrence of the trigger.
  virtual void TryUpdateTaskProgress() { AddProgress(1); }
  // Completes the task at once (the rewarded "get now").
  void Complete(bool usedRewardAds);
  // Stops listening; also called by the tracker before it drops the task.
  virtual void StopTask() { listening_.clear(); }
  // Reads the parameters and subscribes; the factory calls it only for a task not complete yet.
  virtual void StartTask() = 0;

 protected:
  DailyTaskServicesProvider& Services() const { return *services_; }
  engine::SignalBus& Signals() const { return *services_->SignalBus; }
  const std::vector<std::string>& Params() const { return params_; }
  void Listen(engine::Subscription subscription) { listening_.push_back(std::move(subscription)); }
  // Adds `delta` (clamped to 0 … MaxProgress), announces the change, and completes the task when full.
  void AddProgress(float delta);

 private:
  void Completed(TaskCompletionMethod method);

  std::shared_ptr<DailyTaskServicesProvider> services_;
  DailyEventTaskConfig config_;
  std::vector<std::string> params_;
  std::string description_;
  std::vector<engine::Subscription> listening_;
};

// Builds the task of the kind named by the type record's id and starts it when not complete; null for an
// unknown kind. Throws std::invalid_argument for parameters the kind cannot read.
std::shared_ptr<DailyEventTask> CreateDailyEventTask(std::shared_ptr<DailyTaskServicesProvider> services,
                                                     const DailyEventTaskConfig& config,
                                                     const DailyEventTaskTypeConfig& type);

// "{0}", "{1}" … of the format filled with the parameters.
std::string FormatTaskDescription(const std::string& format, const std::vector<std::string>& params);

}  // namespace Game
