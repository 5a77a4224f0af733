#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/DiContainer.h"
#include "framework/Scripts/Flow/CommandStep.h"

namespace Corvath::Commands {

// One firing of a sequence: makes each command in turn and awaits it. Commands that complete at once run
// one after another inside the firing call; a real wait lets the firer (and other sequences) go on, and the
// run resumes on the main thread. A canceled or failing command ends only this run, with a log line.
class Sequencer {
 public:
  Sequencer(engine::DiContainer& container, std::shared_ptr<const CommandList> commands, SignalObject signal,
            std::string signalName);

  // Fire and forget; nothing awaits the run as a whole. A run outlived by its container stops at its wait.
  static void Execute(Sequencer sequencer);

 private:
  static engine::Task<void> Run(Sequencer self);
  void ReportCanceled() const;
  void ReportFailure(std::exception_ptr error) const;

  engine::DiContainer* container_;
  std::shared_ptr<const CommandList> commands_;
  SignalObject signal_;
  std::string signalName_;
  std::int32_t currentCommandIndex_ = 0;
};

}  // namespace Corvath::Commands
