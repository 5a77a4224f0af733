/*
 * Passes the subclass's state to the status provider, waiting on nothing.
 */
#include "game/Shared/ChangeStatusCommand.h"

namespace Game {

engine::Task<void> ChangeStatusCommand::Execute() {
  statusProvider_->UpdateStatusTo(GameStatus{State()});
  co_return;
}

}  // namespace Game
