/*
 * Takes a save hold when a win is decided and drops it on whichever of three signals comes first;
 * Initialize must run before those signals can release it.
 */
#include "game/Shared/LevelFlow/LevelWinSaveHold.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

void LevelWinSaveHold::Initialize() {
  levelEnded_ = signalBus_->Subscribe<LevelEnded>([this] { hold_.Release(); });
  statusChanged_ = signalBus_->Subscribe<GameStatusChanged>([this] {
    // Statuses within the win, such as LevelCompleting, must leave the hold in place.
    if (status_->CurrentStatus()->State == GameState::LevelStarted) hold_.Release();
  });
  switchingToHome_ = signalBus_->Subscribe<SwitchingToHome>([this] { hold_.Release(); });
}

void LevelWinSaveHold::Hold() { hold_ = saves_->HoldSaves(); }

}  // namespace Game
