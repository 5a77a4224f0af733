#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/Command.h"

namespace Game::Flow::Commands {

// A step that fires T (all fields at their defaults). T's subscribers and sequences run up to their first
// wait before the step completes; firing an undeclared T fails the step.
template <class T>
class SignalWrapper final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

  engine::Task<void> Execute() override {
    signalBus_->Fire(T{});
    co_return;
  }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game::Flow::Commands
