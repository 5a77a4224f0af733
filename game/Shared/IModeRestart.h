#pragma once

#include <functional>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "game/Shared/GameMode.h"

namespace Game {

// What the level screen's restart asks of the mode being played, without knowing it: each mode binds one.
class IModeRestart {
 public:
  virtual ~IModeRestart() = default;
  virtual GameMode Mode() const = 0;
  // Whether a restart would change the level on screen now.
  virtual bool CanRestart() const = 0;
  // Calls `onChange` after each of the mode's signals that may change the answer of CanRestart().
  virtual void FollowChanges(engine::SignalBus& bus, const std::function<void()>& onChange,
                             std::vector<engine::Subscription>& into) const = 0;
};

}  // namespace Game
