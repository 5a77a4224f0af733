#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/InGameEvents/DailyEvent/DailyEventSave.h"

namespace Game {

// Keeps "DailyEventSave". Every change asks for a save; the packer gets a copy of the state, so the rows
// and the tracker may change task records in place (through TaskSave) between saves.
class DailyEventSaveableComponent final : public Corvath::Saves::SaveableComponent<DailyEventSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>>;
  explicit DailyEventSaveableComponent(std::shared_ptr<Corvath::Saves::SaveableServices> saves)
      : SaveableComponent(std::move(saves)) {}

  const DailyEventSave& State() const { return save_; }
  // The first task record of that id, letter case ignored; null when none. No save.
  const DailyEventTaskSave* GetTaskSaveById(const std::string& taskId) const;
  // Find the task record (or append one of that id) and set one field.
  void SetTaskProgress(const std::string& taskId, float progress);
  void SetTaskUpdated(const std::string& taskId, bool updated);
  void SetTaskUpdatedNotified(const std::string& taskId, bool notified);
  void SetTaskRewardClaimed(const std::string& taskId);
  // Puts `record` in the place of the record at `index` (a task replaced after an ad).
  void ReplaceTaskSave(std::size_t index, DailyEventTaskSave record);
  void SaveClaimedReward(std::int32_t rewardIndex);
  void SetPlayerInformed(bool isInformed);
  void IncreaseEventsCounter();
  void SaveTasksCompletionTime(std::int32_t seconds);
  // The per-event reset: the counter and the tutorial flag stay.
  void ResetSaves();

  DailyEventSave Serialize() override { return save_; }
  void Deserialize(const DailyEventSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 private:
  DailyEventTaskSave& FindOrAdd(const std::string& taskId);

  DailyEventSave save_;
};

}  // namespace Game
