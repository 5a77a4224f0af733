#include "game/Shared/Rank/RankSystem.h"

#include "game/Shared/SaturatedInt.h"

namespace Game {

void RankSystem::Initialize() {
  scoreUpdated_ = signalBus_->Subscribe<ScoreUpdated>([this](const ScoreUpdated& score) { OnScoreUpdated(score); });
}

void RankSystem::OnScoreUpdated(const ScoreUpdated& score) {
  if (!IsActive()) return;
  UpRankProgress(score.Score);
  saver_->Save();
}

void RankSystem::UpRankProgress(std::int32_t scorePoints) {
  RankSave& save = saver_->CurrentSave();
  const std::int32_t oldProgress = save.CurrentRankProgress;
  save.PreviousRankProgress = oldProgress;
  const std::int32_t rest = SaturatedInt32(std::int64_t{scorePoints} - save.CurrentRankProgressGoal + oldProgress);
  if (rest < 0) {
    save.CurrentRankProgress = SaturatedAdd(oldProgress, scorePoints);
    return;
  }
  UpRankLevel(scorePoints, oldProgress);
  // The carried rest may reach the new goal too; the next score event then ranks up again.
  save.CurrentRankProgress = SaturatedAdd(save.CurrentRankProgress, rest);
}

void RankSystem::UpRankLevel(std::int32_t scorePoints, std::int32_t oldProgress) {
  RankSave& save = saver_->CurrentSave();
  const std::int32_t oldGoal = save.CurrentRankProgressGoal;
  save.CurrentRankLevel = SaturatedAdd(save.CurrentRankLevel, 1);
  std::int32_t goal = configs_->RankSystemConfig.GoalFor(save.CurrentRankLevel);
  if (goal == 0) goal = SaturatedAdd(oldGoal, configs_->RankSystemConfig.RankIncrementStep);
  save.CurrentRankProgress = 0;
  save.CurrentRankProgressGoal = goal;
  // Subscribers (the gift box system among them) see the new rank with a progress of 0.
  signalBus_->Fire(RankUpdated{.Rank = save.CurrentRankLevel,
                               .RankProgressBeforeUpdate = oldProgress,
                               .RankProgressGoalBeforeUpdate = oldGoal,
                               .Score = scorePoints});
}

}  // namespace Game
