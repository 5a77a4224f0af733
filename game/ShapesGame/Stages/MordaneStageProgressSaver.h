#pragma once

#include <memory>

#include "framework/saves/SaveableComponent.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/LevelProvider.h"
#include "game/ShapesGame/Stages/MordaneStageProgressSave.h"

namespace Game::Shapes {

// Keeps "MordaneStageProgressSave"; the staged-progress system and the debug panel change it and then save.
class MordaneStageProgressSaver final : public Corvath::Saves::SaveableComponent<MordaneStageProgressSave> {
 public:
  MordaneStageProgressSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves,
                            std::shared_ptr<LevelProvider> levels, std::shared_ptr<MordaneConfigs> configs)
      : SaveableComponent(std::move(saves)), levels_(std::move(levels)), configs_(std::move(configs)) {}

  MordaneStageProgressSave& CurrentSave() { return save_; }
  const MordaneStageProgressSave& CurrentSave() const { return save_; }
  // The debug panel's step when it is switched on, else the configured one.
  int StagedProgressStep() const {
    return StageGoalRules::StepInForce(save_, configs_->StagedProgressConfig.MordaneStagedProgressStep);
  }
  void Save() { ScheduleSave(); }

  MordaneStageProgressSave Serialize() override { return save_; }
  // A record written before the step was kept reads as the default step.
  void Deserialize(const MordaneStageProgressSave& save, Corvath::Saves::UtcTime) override {
    save_ = save;
    if (save_.StagesStep == 0) save_.StagesStep = StageGoalRules::kDefaultStep;
  }

 protected:
  // At the shapes level the player is on, with the configured step.
  MordaneStageProgressSave PrepareInitialSave() override {
    MordaneStageProgressSave save;
    static_cast<StageGoals&>(save) = StageGoalRules::Initial(
        levels_->CurrentMordaneLevelNumber().Get(), configs_->StagedProgressConfig.MordaneStagedProgressStep);
    return save;
  }

 private:
  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<MordaneConfigs> configs_;
  MordaneStageProgressSave save_;
};

}  // namespace Game::Shapes
