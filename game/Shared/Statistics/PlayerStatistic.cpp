/*
 * Two signal handlers keep the statistics right: a revive subtracts the current clock's time, if a
 * clock is there, and switching saves off sets New.
 */
#include "game/Shared/Statistics/PlayerStatistic.h"

#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void PlayerStatistic::Initialize() {
  revive_ = signalBus_->Subscribe<Revive>([this] {
    if (LevelTimeProvider* clock = levelTime_->Instance()) totalGameTime_ -= clock->Time();
  });
}

void SetNewLevelStartTypeInStatistic::Initialize() {
  switchOffSaves_ =
      signalBus_->Subscribe<Flow::SwitchOffSaves>([this] { statistic_->SetLevelStartType(LevelStartType::New); });
}

}  // namespace Game
