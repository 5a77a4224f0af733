/*
 * Picks the moves view, the time view or none afresh on each call, from the running challenge or
 * else the current mode and level content, so a call before either is set opens nothing.
 */
#include "game/Challenges/Missions/MissionViews.h"

#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/Missions/LimitedMovesView.h"
#include "game/Shared/Challenges/LimitedTimeView.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/SortGame/Rules/LevelContent.h"

namespace Game {

void MissionViews::OpenMissionView() {
  constexpr auto local = Corvath::Ui::UiRootType::Local;
  if (challenges_->Active()) {
    const auto& challenge = challenges_->CurrentChallengeConfig();
    if (!challenge) return;
    if (challenge->Mission.Type == ChallengeType::LimitedTime) OpenUnlessOpen<LimitedTimeView>(*builder_, local);
    if (challenge->Mission.Type == ChallengeType::LimitedMoves) OpenUnlessOpen<LimitedMovesView>(*builder_, local);
    // A running challenge decides alone: with a mission of neither type it opens nothing, even if
    // the sort level itself limits the moves.
    return;
  }
  const LevelContent* content = level_->SortContent();
  if (levels_->CurrentMode() == GameMode::Sort && content != nullptr && content->IsLimitedByMoves()) {
    OpenUnlessOpen<LimitedMovesView>(*builder_, local);
  }
}

}  // namespace Game
