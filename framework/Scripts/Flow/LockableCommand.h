#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "framework/Scripts/Flow/ICommand.h"

namespace Corvath::Commands {

// A command whose body is synchronous but may hold its sequence: the body calls Lock() before it returns
// and arranges for Unlock() to be called later. Unlock() on the main thread starts the next command before
// it returns. Cancel() does not release a held sequence: a held command that cancels also unlocks.
class LockableCommand : public ICommand {
 public:
  bool IsCanceled() const override { return canceled_; }
  engine::Task<void> Execute() final;

  void Lock();
  void Unlock() { release_.TrySetResult(true); }
  void Cancel() { canceled_ = true; }
  engine::Task<bool> WaitForRelease() const { return release_.Task(); }

 protected:
  // The command's body.
  virtual void Perform() = 0;

 private:
  engine::TaskCompletionSource<bool> release_;
  bool canceled_ = false;
  bool isExecutionLocked_ = false;
};

}  // namespace Corvath::Commands
