/*
 * Holds the stage goals in memory and passes them whole to and from the save framework. Callers
 * edit the record through the mutable `CurrentSave()`, which schedules nothing by itself, so an
 * edit has to be followed by `Save()`.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/LevelProvider.h"
#include "game/SortGame/Boosters/SortStageProgressSave.h"

namespace Game {

// Keeps "SortStageProgressSave"; the staged-progress system and the debug panel change it and then save.
class SortStageProgressSaver final : public Corvath::Saves::SaveableComponent<SortStageProgressSave> {
 public:
  SortStageProgressSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves, std::shared_ptr<LevelProvider> levels,
                         std::shared_ptr<MordaneConfigs> configs)
      : SaveableComponent(std::move(saves)), levels_(std::move(levels)), configs_(std::move(configs)) {}

  SortStageProgressSave& CurrentSave() { return save_; }
  const SortStageProgressSave& CurrentSave() const { return save_; }
  void Save() { ScheduleSave(); }

  SortStageProgressSave Serialize() override { return save_; }
  // The loaded record is copied over the old one in place, so references from `CurrentSave()` stay
  // valid; the save time is not used.
  void Deserialize(const SortStageProgressSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 protected:
  // At the sort level the player is on, with the configured step.
  SortStageProgressSave PrepareInitialSave() override {
    SortStageProgressSave save;
    // The rules fill the `StageGoals` base, which holds all the fields of the record. The level
    // provider must know its sort level by now.
    static_cast<StageGoals&>(save) = StageGoalRules::Initial(levels_->CurrentSortLevelNumber().Get(),
                                                             configs_->StagedProgressConfig.SortStagedProgressStep);
    return save;
  }

 private:
  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<MordaneConfigs> configs_;
  SortStageProgressSave save_;
};

}  // namespace Game
