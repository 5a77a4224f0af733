#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "game/Shared/IGameStatusProvider.h"

namespace Game {

class GameStatusProvider final : public IGameStatusProvider {
 public:
  using Inject = engine::Constructor<engine::DiContainer&, std::shared_ptr<engine::SignalBus>>;
  GameStatusProvider(engine::DiContainer& container, std::shared_ptr<engine::SignalBus> signalBus);

  std::shared_ptr<const GameStatus> CurrentStatus() const override { return status_; }
  // Holds the new status, logs it, fires GameStatusChanged and then runs the listeners in registration
  // order; a listener's failure ends the round and reaches the caller, the new status already held.
  void UpdateStatusTo(const GameStatus& newStatus) override;

 protected:
  engine::DiContainer& ListenerContainer() override { return container_; }
  void AddListener(std::shared_ptr<GameStateChangedAction> action) override { listeners_.push_back(std::move(action)); }

 private:
  engine::DiContainer& container_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<const GameStatus> status_ = std::make_shared<const GameStatus>();
  std::vector<std::shared_ptr<GameStateChangedAction>> listeners_;
};

}  // namespace Game
