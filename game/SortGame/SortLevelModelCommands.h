/*
 * Wraps the history reset in a command, so that running it clears the snapshots and the
 * extra-bottle count. The controller must be injected before the command performs.
 */
#pragma once

#include <memory>

#include "framework/Scripts/Flow/LockableCommand.h"
#include "game/SortGame/SortLevelController.h"

namespace Game {

// On `ResetSortLevelModel`: the state history starts over.
class ResetSortLevelModelCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<SortLevelController> controller) { controller_ = std::move(controller); }

 protected:
  void Perform() override { controller_->Reset(); }

 private:
  std::shared_ptr<SortLevelController> controller_;
};

}  // namespace Game
