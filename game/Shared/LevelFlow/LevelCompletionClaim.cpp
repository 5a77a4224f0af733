/*
 * Opens the claim again when a status signal finds LevelStarted; before Initialize has subscribed,
 * a claim once taken stays taken.
 */
#include "game/Shared/LevelFlow/LevelCompletionClaim.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

void LevelCompletionClaim::Initialize() {
  statusChanged_ = signalBus_->Subscribe<GameStatusChanged>([this] {
    if (status_->CurrentStatus()->State == GameState::LevelStarted) claimed_ = false;
  });
}

bool LevelCompletionClaim::TryClaim() {
  if (claimed_) return false;
  claimed_ = true;
  return true;
}

}  // namespace Game
