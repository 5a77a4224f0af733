/*
 * Failing a level, completing one and an explicit request each run the same handler, which sets
 * Continue; repeated signals leave the same value.
 */
#include "game/Shared/Statistics/SetContinueLevelStartTypeInStatistic.h"

#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void SetContinueLevelStartTypeInStatistic::Initialize() {
  levelFailing_ = signalBus_->Subscribe<LevelFailing>([this] { SetContinue(); });
  levelCompleting_ = signalBus_->Subscribe<LevelCompleting>([this] { SetContinue(); });
  continueLevel_ = signalBus_->Subscribe<Flow::SetContinueLevelTypeInStatistics>([this] { SetContinue(); });
}

}  // namespace Game
