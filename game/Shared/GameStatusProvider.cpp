/*
 * Replaces the held status with a new constant object and announces the change twice, by signal
 * and then to the listeners.
 */
#include "game/Shared/GameStatusProvider.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

GameStatusProvider::GameStatusProvider(engine::DiContainer& container, std::shared_ptr<engine::SignalBus> signalBus)
    : container_(container), signalBus_(std::move(signalBus)) {}

void GameStatusProvider::UpdateStatusTo(const GameStatus& newStatus) {
  // Holding the old pointer keeps the old value alive for the listeners after the swap.
  const std::shared_ptr<const GameStatus> oldStatus = status_;
  const auto current = std::make_shared<const GameStatus>(newStatus);
  // Must precede the signal, so that a subscriber reading CurrentStatus sees the new state.
  status_ = current;
  engine::Log::Info("Game Status changed to <color=blue>" + engine::EnumToName(newStatus.State) + "</color>");
  signalBus_->Fire<GameStatusChanged>();
  // A copy: a listener may register another one while the round runs.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener->OnGameStatusChanged(*current, *oldStatus);
}

}  // namespace Game
