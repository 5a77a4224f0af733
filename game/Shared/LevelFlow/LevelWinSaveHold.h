#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/saves/ISaveScheduler.h"
#include "game/Shared/IGameStatusProvider.h"

namespace Game {

// Keeps a won level's rewards (rank, coins, goals) off the save file until the level provider has moved
// on: the win's changes are written in one save with the next level's number, so a process killed during
// the win leaves the file as it was before the win or as it is after it. The hold goes with the level's
// end (fired right after the move) and, should the win's sequence fail before it, as soon as the level
// loop goes on (a level starts again) or home.
class LevelWinSaveHold final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<IGameStatusProvider>,
                                     std::shared_ptr<Corvath::Saves::ISaveHolding>>;
  LevelWinSaveHold(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IGameStatusProvider> status,
                   std::shared_ptr<Corvath::Saves::ISaveHolding> saves)
      : signalBus_(std::move(signalBus)), status_(std::move(status)), saves_(std::move(saves)) {}

  void Initialize() override;
  // The win is decided: saves wait for the move to the next level.
  void Hold();
  bool Holding() const { return hold_.Holds(); }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IGameStatusProvider> status_;
  std::shared_ptr<Corvath::Saves::ISaveHolding> saves_;
  Corvath::Saves::SaveHold hold_;
  engine::Subscription levelEnded_;
  engine::Subscription statusChanged_;
  engine::Subscription switchingToHome_;
};

}  // namespace Game
