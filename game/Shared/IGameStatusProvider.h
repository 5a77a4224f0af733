#pragma once

#include <concepts>
#include <memory>

#include "engine/di/DiContainer.h"
#include "game/Shared/GameStateChangedAction.h"
#include "game/Shared/GameStatus.h"

namespace Game {

// The program-wide game status.
class IGameStatusProvider {
 public:
  virtual ~IGameStatusProvider() = default;

  // The current status object; a later change replaces it and leaves this one as it is.
  virtual std::shared_ptr<const GameStatus> CurrentStatus() const = 0;
  virtual void UpdateStatusTo(const GameStatus& newStatus) = 0;

  // The container injects the action's dependencies, then the action joins the listeners.
  template <std::derived_from<GameStateChangedAction> Action>
  void RegisterListener(std::shared_ptr<Action> action) {
    ListenerContainer().Inject(*action);
    AddListener(std::move(action));
  }

 protected:
  virtual engine::DiContainer& ListenerContainer() = 0;
  virtual void AddListener(std::shared_ptr<GameStateChangedAction> action) = 0;
};

}  // namespace Game
