/*
 * Takes a loaded rank record into the live one with lower bounds on its numbers, and builds the
 * first record for a new player.
 */
#include "game/Shared/Rank/RankSaver.h"

#include "framework/saves/SaveRanges.h"

namespace Game {

void RankSaver::Deserialize(const RankSave& save, Corvath::Saves::UtcTime) {
  using Corvath::Saves::SavedAtLeast;
  // The whole copy comes first to carry over the debug switches, which have no bound.
  save_ = save;
  save_.CurrentRankLevel = SavedAtLeast(save.CurrentRankLevel, 1, "RankSave", "CurrentRankLevel");
  save_.PreviousRankProgress = SavedAtLeast(save.PreviousRankProgress, 0, "RankSave", "PreviousRankProgress");
  save_.CurrentRankProgress = SavedAtLeast(save.CurrentRankProgress, 0, "RankSave", "CurrentRankProgress");
  save_.CurrentRankProgressGoal = SavedAtLeast(save.CurrentRankProgressGoal, 0, "RankSave", "CurrentRankProgressGoal");
}

RankSave RankSaver::PrepareInitialSave() {
  RankSave save;
  // The goal depends on the config; the other fields keep their defaults.
  save.CurrentRankProgressGoal = configs_->RankSystemConfig.GoalFor(1);
  return save;
}

}  // namespace Game
