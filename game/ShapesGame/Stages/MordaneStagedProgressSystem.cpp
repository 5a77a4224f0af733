/*
 * Moves the shapes mode's stage goals on as levels are won and lays them out again when the step
 * changes. The goals live in the saver's record; StageGoalRules edits that record in place, and
 * this class decides when to do so, when to save and when to signal.
 */
#include "game/ShapesGame/Stages/MordaneStagedProgressSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

MordaneStagedProgressSystem::MordaneStagedProgressSystem(std::shared_ptr<MordaneStageProgressSaver> saver,
                                                         std::shared_ptr<LevelProvider> levels,
                                                         std::shared_ptr<engine::SignalBus> signalBus)
    : saver_(std::move(saver)), levels_(std::move(levels)), signalBus_(std::move(signalBus)) {}

void MordaneStagedProgressSystem::Initialize() {
  play_.Follow<Flow::SwitchToSort, Flow::SwitchToJigsawGallery, SwitchingToHome>(
      *signalBus_, nullptr, false, [this](std::vector<engine::Subscription>& subscriptions) {
        subscriptions.push_back(signalBus_->Subscribe<LevelCompleting>([this] { UpdateProgress(); }));
      });
}

void MordaneStagedProgressSystem::LogGoals() const {
  engine::Log::Info("*** " + std::to_string(PreviousLastReachedGoal()) + " " + std::to_string(PreviousGoal()) + " " +
                    std::to_string(CurrentLastReachedGoal()) + " " + std::to_string(CurrentGoal()));
}

// `LevelCompleting` comes before the level counter moves on: the win of the level before a goal reaches it.
void MordaneStagedProgressSystem::UpdateProgress() {
  // With a goal at 6, level 5 passes this check and level 6 does not.
  if (!StageGoalRules::IsStageUpdateLevel(Save(), ShapesLevelNumber())) return;
  LogGoals();
  StageGoalRules::OnLevelCompleting(saver_->CurrentSave(), ShapesLevelNumber(), StagedProgressStep());
  saver_->Save();
  // Fired after the record has changed, so a listener that reads the goals gets the new ones.
  signalBus_->Fire<StageProgressGoalReached>();
}

void MordaneStagedProgressSystem::UpdateSavedStagesData() {
  // Recompute returns false when the step is unchanged, and then nothing is logged or saved.
  if (!StageGoalRules::Recompute(saver_->CurrentSave(), StagedProgressStep(), ShapesLevelNumber())) return;
  LogGoals();
  saver_->Save();
}

}  // namespace Game::Shapes
