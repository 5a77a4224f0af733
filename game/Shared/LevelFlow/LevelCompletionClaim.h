#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/IGameStatusProvider.h"

namespace Game {

// A level is won once per start: the first completion claims it until the status is LevelStarted again
// (the next level, a restart or a revive). A second completion during the first one's delay finds it taken.
class LevelCompletionClaim final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<IGameStatusProvider>>;
  LevelCompletionClaim(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IGameStatusProvider> status)
      : signalBus_(std::move(signalBus)), status_(std::move(status)) {}

  void Initialize() override;
  // True for the first caller since the level started.
  bool TryClaim();

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IGameStatusProvider> status_;
  bool claimed_ = false;
  engine::Subscription statusChanged_;
};

}  // namespace Game
