/*
 * Works out the counters that need more than one plain call: values nested in configs, and limits
 * that may have no level or challenge behind them.
 */
#include "game/Analytics/LevelPlayCounters.h"

#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/Missions/MissionStars.h"
#include "game/SortGame/Views/LevelInitialization.h"

namespace Game {

std::int32_t LevelPlayCounters::UndoCountPerAd() const { return parts_.sortConfigs->UndoConfig.undoCountPerAd; }

std::optional<SortLevelLimits> LevelPlayCounters::SortLevelOnScreen() const {
  const VantrelLevel* level = parts_.sortView->Level();
  const LevelInitialization* initialization = level != nullptr ? level->Initialization() : nullptr;
  // The conditional yields a temporary, which the const reference keeps alive until the function
  // returns.
  const auto& content = initialization != nullptr ? initialization->CurrentSortLevelContent() : nullptr;
  if (!content) return std::nullopt;
  SortLevelLimits limits;
  // The results are ignored on purpose: a limit that is off leaves its -1 in place, so 30 moves
  // without a clock gives 30 and -1.
  content->TryGetMovesLimitAmount(limits.MovesLimit);
  content->TryGetTimeLimitAmount(limits.TimeLimit);
  limits.IsHidden = content->IsHidden();
  return limits;
}

std::int32_t LevelPlayCounters::ChallengeLimit() const {
  const auto& challenge = parts_.challenges->CurrentChallengeConfig();
  return challenge ? challenge->Mission.Limit : 0;
}

std::int32_t LevelPlayCounters::Revives() const { return parts_.revives->ReviveUsed(); }

}  // namespace Game
