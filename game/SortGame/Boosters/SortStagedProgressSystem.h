#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/IStagedProgressSystem.h"
#include "game/SortGame/Boosters/SortPlaySubscriptions.h"
#include "game/SortGame/Boosters/SortStageProgressSaver.h"

namespace Game {

// A goal every N plain sort levels: winning the level before a goal moves the goals on and fires
// `StageProgressGoalReached`.
class SortStagedProgressSystem final : public IStagedProgressSystem, public engine::IInitializable {
 public:
  SortStagedProgressSystem(std::shared_ptr<SortStageProgressSaver> saver, std::shared_ptr<MordaneConfigs> configs,
                           std::shared_ptr<ILevelProvider> levels,
                           std::shared_ptr<const IChallengesLevelProvider> challenges,
                           std::shared_ptr<engine::SignalBus> signalBus);
  void Initialize() override;

  int CurrentLastReachedGoal() const override { return Save().CurrentLastReachedGoal; }
  int CurrentGoal() const override { return Save().CurrentGoal; }
  int PreviousLastReachedGoal() const override { return Save().PreviousLastReachedGoal; }
  int PreviousGoal() const override { return Save().PreviousGoal; }
  int StagedProgressStep() const;
  bool IsStageUpdateLevel() const;
  // At every home start-up: the goals computed afresh when the step in force changed.
  void UpdateSavedStagesData();

 private:
  const SortStageProgressSave& Save() const { return saver_->CurrentSave(); }
  void OnLevelCompleting();

  std::shared_ptr<SortStageProgressSaver> saver_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<const IChallengesLevelProvider> challenges_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  SortPlaySubscriptions play_;
};

}  // namespace Game
