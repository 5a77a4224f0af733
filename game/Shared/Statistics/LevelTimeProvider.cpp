/*
 * Accumulates frame time while not paused, driven by the signals that Start subscribes to.
 */
#include "game/Shared/Statistics/LevelTimeProvider.h"

#include "engine/loop/Time.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void LevelTimeProvider::Start() {
  started_ = signalBus_->Subscribe<LevelStarted>([this] { Restart(); });
  restarted_ = signalBus_->Subscribe<LevelRestarted>([this] { Restart(); });
  // Leaves time_ alone, so the level's final time can be read after it ends.
  ended_ = signalBus_->Subscribe<LevelEnded>([this] { isPaused_ = true; });
}

void LevelTimeProvider::Update() {
  if (!isPaused_) time_ += engine::Time::DeltaTime();
}

void LevelTimeProvider::Restart() {
  time_ = 0;
  isPaused_ = false;
}

}  // namespace Game
