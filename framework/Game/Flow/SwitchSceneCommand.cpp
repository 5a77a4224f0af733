/*
 * Starts scene routines and turns their end into something a command can await, through a
 * completion source handed to each routine.
 */
#include "framework/Game/Flow/SwitchSceneCommand.h"

#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "framework/Game/Flow/SceneRoutines.h"

namespace Game::Flow::Commands {

engine::Task<void> SwitchSceneCommand::Execute() {
  // Shared ownership lets the source outlive this coroutine when the command does not wait for the
  // switch.
  auto shown = std::make_shared<engine::TaskCompletionSource<void>>();
  routines_->StartRoutine(SceneRoutines::Switch(std::string(Scene()), shown));
  if (BlockExecution()) co_await shown->Task();
}

engine::Task<void> UnloadGameSceneCommand::Execute() {
  auto unloaded = std::make_shared<engine::TaskCompletionSource<void>>();
  routines_->StartRoutine(SceneRoutines::Unload(std::string(Scenes::Game), unloaded));
  co_await unloaded->Task();
}

}  // namespace Game::Flow::Commands
