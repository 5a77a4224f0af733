/*
 * Moves the saved stage goals on when a level is won, and recomputes them on request. The
 * arithmetic is left to `StageGoalRules`, which edits the saver's record in place and reports
 * whether it changed; this class supplies the level and the step, then saves and signals.
 */
#include "game/SortGame/Boosters/SortStagedProgressSystem.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

SortStagedProgressSystem::SortStagedProgressSystem(std::shared_ptr<SortStageProgressSaver> saver,
                                                   std::shared_ptr<MordaneConfigs> configs,
                                                   std::shared_ptr<ILevelProvider> levels,
                                                   std::shared_ptr<const IChallengesLevelProvider> challenges,
                                                   std::shared_ptr<engine::SignalBus> signalBus)
    : saver_(std::move(saver)),
      configs_(std::move(configs)),
      levels_(std::move(levels)),
      challenges_(std::move(challenges)),
      signalBus_(std::move(signalBus)) {}

void SortStagedProgressSystem::Initialize() {
  play_.Follow<Flow::SwitchToMordane, SwitchingToHome, Flow::SwitchToJigsawGallery, Flow::SwitchToDailyChallenges>(
      *signalBus_, challenges_, true, [this](std::vector<engine::Subscription>& subscriptions) {
        // The subscription goes into the vector that `Follow` passes in, so `play_` holds it and
        // not this class.
        subscriptions.push_back(signalBus_->Subscribe<LevelCompleting>([this] { OnLevelCompleting(); }));
      });
}

int SortStagedProgressSystem::StagedProgressStep() const {
  // The record is passed beside the configured step because it carries `UseCustomStep` and
  // `CustomStep`.
  return StageGoalRules::StepInForce(Save(), configs_->StagedProgressConfig.SortStagedProgressStep);
}

bool SortStagedProgressSystem::IsStageUpdateLevel() const {
  return StageGoalRules::IsStageUpdateLevel(Save(), levels_->CurrentLevelNumber());
}

void SortStagedProgressSystem::OnLevelCompleting() {
  if (!StageGoalRules::OnLevelCompleting(saver_->CurrentSave(), levels_->CurrentLevelNumber(), StagedProgressStep())) {
    return;
  }
  // The goals have moved by the time the signal fires, so its listeners read the new ones: winning
  // level 5 with goal 6 and step 5 shows them 6 as the previous goal and 11 as the current.
  saver_->Save();
  signalBus_->Fire<StageProgressGoalReached>();
}

void SortStagedProgressSystem::UpdateSavedStagesData() {
  // A recomputation is saved but fires no `StageProgressGoalReached`, since no level was won.
  if (StageGoalRules::Recompute(saver_->CurrentSave(), StagedProgressStep(), levels_->CurrentLevelNumber())) {
    saver_->Save();
  }
}

}  // namespace Game
