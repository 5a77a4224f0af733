#pragma once

#include "engine/objects/Component.h"

namespace Game {

// What the level end's confetti takes from the shapes mode without knowing it: the wait before its first
// shot, and the registry of the scene's effects that the spawner enters when it starts.
class ILevelEndEffects {
 public:
  virtual ~ILevelEndEffects() = default;
  virtual float ConfettiDelay() const = 0;
  virtual void RegisterConfettiSpawner(engine::Component& spawner) = 0;
};

}  // namespace Game
