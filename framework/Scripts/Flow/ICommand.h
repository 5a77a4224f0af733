#pragma once

#include "engine/async/Task.h"

namespace Corvath::Commands {

// One step of a command sequence. The sequencer awaits Execute and reads IsCanceled once it has finished.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual bool IsCanceled() const = 0;
  virtual engine::Task<void> Execute() = 0;
};

}  // namespace Corvath::Commands
