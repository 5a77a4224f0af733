/*
 * Carries out the start-up steps that do more than hand back another object's task. The splash
 * must be initialised before it is removed, since Splash throws when it has no view.
 */
#include "framework/Game/Flow/StartupCommands.h"

#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "framework/Game/Flow/StartupSignals.h"

namespace Game::Flow::Commands {

engine::Task<void> InitSplashCommand::Execute() {
  splash_->Init();
  co_return;
}

engine::Task<void> RemoveSplashCommand::Execute() {
  splash_->Remove([] {}, Duration);
  co_return;
}

void StopAppOpeningTimer::Perform() {
  // Stopped before the duration is read, so the signal carries the final measure.
  timer_->Stop();
  const AppOpeningDone done{timer_->AppOpeningDuration()};
  engine::Log::Info("AppOpeningDone after " + std::to_string(done.AppOpeningDuration.count()) + " ms");
  signalBus_->Fire(done);
}

engine::Task<void> PerformWarmUpCommand::Execute() {
  signalBus_->Fire<PerformWarmUp>();
  // Shared with the handler, which completes it; the subscription stays alive in this coroutine
  // across the wait.
  auto performed = std::make_shared<engine::TaskCompletionSource<bool>>();
  engine::Subscription subscription =
      signalBus_->Subscribe<WarmUpPerformed>([performed] { performed->TrySetResult(true); });
  co_await performed->Task();
}

engine::Task<void> TryUnblockSavesCommand::Execute() {
  saves_->TryUnblockSaves();
  co_return;
}

}  // namespace Game::Flow::Commands
