/*
 * Queues actions until GameStarted arrives, which is heard only after Initialize has subscribed.
 */
#include "framework/Game/Flow/GameStartedAwaiter.h"

#include "framework/Game/Flow/StartupSignals.h"

namespace Game::Flow {

void GameStartedAwaiter::Initialize() {
  subscription_ = signalBus_->Subscribe<GameStarted>([this] { OnGameStarted(); });
}

void GameStartedAwaiter::ExecuteAfterGameStarted(std::function<void()> action) {
  if (gameStarted_) {
    action();
  } else {
    actions_.push_back(std::move(action));
  }
}

void GameStartedAwaiter::OnGameStarted() {
  // Set before the queue runs, so that an action queued from inside another runs at once.
  gameStarted_ = true;
  std::vector<std::function<void()>> queued;
  queued.swap(actions_);
  for (const auto& action : queued) action();
}

}  // namespace Game::Flow
