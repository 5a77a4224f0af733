#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "framework/Scripts/Flow/Command.h"

namespace Game::Flow::Commands {

// "Namespace::Outer<Namespace::Inner>" as "Outer<Inner>".
std::string StepName(const std::string& typeName);

// One step of the start-up sequence: logs "[StartApp] <step>" and runs TCommand, made by the container for
// this run. A canceled step cancels the rest of the sequence as TCommand would.
template <class TCommand>
class StartupStep final : public Corvath::Commands::Command {
 public:
  void Inject(engine::DiContainer& container) { command_ = container.Instantiate<TCommand>(); }

  engine::Task<void> Execute() override {
    engine::Log::Info("[StartApp] " + StepName(engine::TypeName<TCommand>()));
    engine::Task<void> running = command_->Execute();
    co_await running;
    if (command_->IsCanceled()) Cancel();
  }

 private:
  std::shared_ptr<TCommand> command_;
};

}  // namespace Game::Flow::Commands
