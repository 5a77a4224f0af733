#include "game/Shared/Rank/RankSaver.h"

namespace Game {

RankSave RankSaver::PrepareInitialSave() {
  RankSave save;
  save.CurrentRankProgressGoal = configs_->RankSystemConfig.GoalFor(1);
  return save;
}

}  // namespace Game
