#pragma once

namespace Game {

// The sort mode's in-place restart: the level loop calls Restart() on a restart of any mode but the shapes
// mode; the level screen's restart button is interactable in the sort mode exactly when CanRestart() holds.
class IRestartSystem {
 public:
  virtual ~IRestartSystem() = default;
  virtual void Restart() = 0;
  virtual bool CanRestart() const = 0;
};

}  // namespace Game
