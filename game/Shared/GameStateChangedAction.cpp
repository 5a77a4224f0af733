/*
 * Runs a listener's action when the new state overlaps its mask.
 */
#include "game/Shared/GameStateChangedAction.h"

namespace Game {

void GameStateChangedAction::OnGameStatusChanged(const GameStatus& newStatus, const GameStatus&) {
  if (Overlaps(newStatus.State, To())) Do();
}

}  // namespace Game
