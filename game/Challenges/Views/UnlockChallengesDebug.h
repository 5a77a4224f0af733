#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"

namespace Game {

// A developer control of the debug panel: every challenge card shows its bought state at once, without a
// purchase and without touching the save.
class UnlockChallengesDebug final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

  void Unlock();

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game
