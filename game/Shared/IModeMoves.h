#pragma once

#include <functional>
#include <vector>

#include "engine/signals/SignalBus.h"

namespace Game {

// A mode's moves as the shell and the ad breaks follow them without knowing the mode: each mode binds one.
class IModeMoves {
 public:
  virtual ~IModeMoves() = default;
  // Calls `onMove` on each move the player makes in the mode, once the mode declared its move signal.
  virtual void Follow(engine::SignalBus& bus, std::function<void()> onMove,
                      std::vector<engine::Subscription>& into) const = 0;
};

// The moves of a mode whose move is one signal.
template <class MoveSignal>
class ModeMoves final : public IModeMoves {
 public:
  void Follow(engine::SignalBus& bus, std::function<void()> onMove,
              std::vector<engine::Subscription>& into) const override {
    if (bus.IsDeclared<MoveSignal>()) into.push_back(bus.Subscribe<MoveSignal>(std::move(onMove)));
  }
};

}  // namespace Game
