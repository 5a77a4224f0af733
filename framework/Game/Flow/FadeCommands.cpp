/*
 * Turns the fader's end callback into a task to await; the derived command chooses which fade to
 * play.
 */
#include "framework/Game/Flow/FadeCommands.h"

#include <stdexcept>

#include "engine/async/TaskCompletionSource.h"

namespace Game::Flow::Commands {

engine::Task<void> FadeCommand::Execute() {
  Fader* fader = fader_.Get();
  if (fader == nullptr) throw std::runtime_error("The fader has been destroyed");
  engine::TaskCompletionSource<void> ended;
  // The fader also calls this when it is destroyed mid-fade, so the wait still ends.
  Play(*fader, [ended]() mutable { ended.TrySetResult(); });
  co_await ended.Task();
}

}  // namespace Game::Flow::Commands
