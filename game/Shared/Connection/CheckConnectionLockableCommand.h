#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/LockableCommand.h"

namespace Game {

// The start-up gate: holds its sequence, with the buttons off, until a version check passes. A failed check
// keeps it held; a later pass (of any run of the chain) still releases it.
class CheckConnectionLockableCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription passed_;
};

}  // namespace Game
