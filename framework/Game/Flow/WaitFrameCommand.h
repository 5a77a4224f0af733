#pragma once

#include "framework/Scripts/Flow/Command.h"

namespace Game::Flow::Commands {

// Waits one frame (the awaiters' wait of zero seconds).
class WaitFrameCommand final : public Corvath::Commands::Command {
 public:
  engine::Task<void> Execute() override;
};

}  // namespace Game::Flow::Commands
