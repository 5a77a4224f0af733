#pragma once

#include "framework/Scripts/Flow/ICommand.h"

namespace Corvath::Commands {

// An asynchronous command: the sequence waits for the task Execute returns.
class Command : public ICommand {
 public:
  bool IsCanceled() const override { return canceled_; }
  // Ends the rest of the sequence once this command completes; its own work goes on.
  void Cancel() { canceled_ = true; }

 private:
  bool canceled_ = false;
};

}  // namespace Corvath::Commands
