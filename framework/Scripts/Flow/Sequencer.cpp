/*
 * Drives one run of a command list as a coroutine that nobody awaits. Each step creates its
 * command, awaits it and checks for cancellation before the index moves on. Failures are caught
 * and reported inside the run, so they do not reach the code that fired the signal.
 */
#include "framework/Scripts/Flow/Sequencer.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Failures.h"
#include "engine/core/Log.h"

namespace Corvath::Commands {

Sequencer::Sequencer(engine::DiContainer& container, std::shared_ptr<const CommandList> commands, SignalObject signal,
                     std::string signalName)
    : container_(&container),
      commands_(std::move(commands)),
      signal_(std::move(signal)),
      signalName_(std::move(signalName)) {}

void Sequencer::Execute(Sequencer sequencer) {
  if (sequencer.commands_->empty()) return;
  Run(std::move(sequencer));
}

// Taking self by value puts it in the coroutine frame, so its members outlive the firing call
// while the run waits.
engine::Task<void> Sequencer::Run(Sequencer self) {
  try {
    co_await engine::OwnedBy(engine::detail::ContainerLifetime(*self.container_));
    const CommandList& commands = *self.commands_;
    for (; self.currentCommandIndex_ < static_cast<std::int32_t>(commands.size()); ++self.currentCommandIndex_) {
      const CommandStep& step = commands[static_cast<std::size_t>(self.currentCommandIndex_)];
      // This local reference keeps the command alive across the await and up to the IsCanceled
      // check.
      std::shared_ptr<ICommand> command = step.Create(*self.container_, self.signal_.get());
      // A task that is already complete goes on at once, inside this call.
      co_await command->Execute();
      // A command may finish on another thread; the check and the next Create belong on the main
      // thread.
      co_await engine::ToMainThread();
      if (command->IsCanceled()) {
        self.ReportCanceled();
        co_return;
      }
    }
  } catch (const engine::TaskCanceled&) {
    // The container went while the run waited: the process is ending.
  } catch (...) {
    self.ReportFailure(std::current_exception());
  }
}

void Sequencer::ReportCanceled() const {
  const CommandList& commands = *commands_;
  const auto index = static_cast<std::size_t>(currentCommandIndex_);
  std::string skipped;
  // With A, Cancels, B, C and a cancel at index 1, this collects B and C; a cancel in the last
  // step leaves the text empty.
  for (std::size_t i = index + 1; i < commands.size(); ++i) {
    if (!skipped.empty()) skipped += '\n';
    skipped += commands[i].TypeName;
  }
  engine::Log::Warning("Command: " + commands[index].TypeName + " was canceled. Commands:\n" + skipped +
                       "\nwere skipped");
}

void Sequencer::ReportFailure(std::exception_ptr error) const {
  engine::Log::Error("Error occurred while processing command for signal: " + signalName_ +
                     ". See next log for more details");
  // The failure counts as one nobody handled, as it does for any abandoned flow.
  engine::Failures::RecordUncaught(engine::Failures::Describe(error));
}

}  // namespace Corvath::Commands
