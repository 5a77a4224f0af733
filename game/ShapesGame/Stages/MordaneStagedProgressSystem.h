#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/IStagedProgressSystem.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/ModePlaySubscriptions.h"
#include "game/ShapesGame/Stages/MordaneStageProgressSaver.h"

namespace Game::Shapes {

// A goal every N shapes levels (challenges included): winning the level before a goal moves the goals on
// and fires `StageProgressGoalReached`. The goals always follow the shapes level counter, also at a home
// start-up in another mode.
class MordaneStagedProgressSystem final : public IStagedProgressSystem, public engine::IInitializable {
 public:
  MordaneStagedProgressSystem(std::shared_ptr<MordaneStageProgressSaver> saver, std::shared_ptr<LevelProvider> levels,
                              std::shared_ptr<engine::SignalBus> signalBus);
  void Initialize() override;

  int CurrentLastReachedGoal() const override { return Save().CurrentLastReachedGoal; }
  int CurrentGoal() const override { return Save().CurrentGoal; }
  int PreviousLastReachedGoal() const override { return Save().PreviousLastReachedGoal; }
  int PreviousGoal() const override { return Save().PreviousGoal; }
  int StagedProgressStep() const { return saver_->StagedProgressStep(); }
  // At every home start-up: the goals laid out afresh when the step in force changed.
  void UpdateSavedStagesData();

 private:
  const MordaneStageProgressSave& Save() const { return saver_->CurrentSave(); }
  int ShapesLevelNumber() const { return levels_->CurrentMordaneLevelNumber().Get(); }
  void UpdateProgress();
  void LogGoals() const;

  std::shared_ptr<MordaneStageProgressSaver> saver_;
  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  ModePlaySubscriptions<Flow::SwitchToMordane> play_;
};

}  // namespace Game::Shapes
