#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "framework/Scripts/Context/ContextInstallersHolder.h"
#include "framework/Scripts/Flow/Command.h"

namespace Corvath::Core {

// Start-up step: injects and prepares every module's start step in module order, without waiting. The
// first failure stops the loop and fails the command (and so its sequence).
class StartModulesCommand final : public Commands::Command {
 public:
  void Inject(std::shared_ptr<ContextInstallersHolder> holder, engine::DiContainer& container) {
    holder_ = std::move(holder);
    container_ = &container;
  }

  engine::Task<void> Execute() override;

 private:
  void PrepareAll();

  std::shared_ptr<ContextInstallersHolder> holder_;
  engine::DiContainer* container_ = nullptr;
};

}  // namespace Corvath::Core
