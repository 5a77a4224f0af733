#pragma once

#include "game/Shared/GameStatus.h"

namespace Game {

// A listener of the game status: runs when the new state is one of those it listens to.
class GameStateChangedAction {
 public:
  virtual ~GameStateChangedAction() = default;

  // The states that trigger the action.
  virtual GameState To() const = 0;
  virtual void Do() = 0;

  // The old status is not consulted.
  void OnGameStatusChanged(const GameStatus& newStatus, const GameStatus& oldStatus);
};

}  // namespace Game
