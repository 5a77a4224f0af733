/*
 * Suspends on the awaiter for zero seconds and completes when it resumes.
 */
#include "framework/Game/Flow/WaitFrameCommand.h"

#include "framework/AsyncTools/AsyncTools.h"

namespace Game::Flow::Commands {

engine::Task<void> WaitFrameCommand::Execute() { co_await Corvath::Utils::AsyncTools::GetAwaiter(0.0f); }

}  // namespace Game::Flow::Commands
