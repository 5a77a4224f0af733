#include "framework/Scripts/Flow/LockableCommand.h"

namespace Corvath::Commands {

engine::Task<void> LockableCommand::Execute() {
  Perform();
  if (isExecutionLocked_) co_await WaitForRelease();
}

// Only read when the body returns: a later Lock() holds nothing.
void LockableCommand::Lock() { isExecutionLocked_ = true; }

}  // namespace Corvath::Commands
