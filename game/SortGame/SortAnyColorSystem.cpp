#include "game/SortGame/SortAnyColorSystem.h"

namespace Game {

void SortAnyColorSystem::OnLevelStarted() {
  // A running challenge without a current one is the time attack.
  const auto challenge = challenges_->CurrentChallenge();
  active_ = challenges_->Active() && challenge && !challenge->IsTimeAttack;
}

}  // namespace Game
