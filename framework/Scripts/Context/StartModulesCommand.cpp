/*
 * Runs the modules' start steps to the end inside one Execute call, logging a failure before
 * passing it to the awaiting sequence.
 */
#include "framework/Scripts/Context/StartModulesCommand.h"

#include "engine/core/Log.h"

namespace Corvath::Core {

engine::Task<void> StartModulesCommand::Execute() {
  PrepareAll();
  co_return;
}

void StartModulesCommand::PrepareAll() {
  try {
    for (const auto& initializer : holder_->ModuleInitializers()) {
      // Injection comes first so that Prepare can use the injected members.
      initializer->InjectMembers(*container_);
      initializer->Prepare();
    }
  } catch (...) {
    engine::Log::Error(
        "<color=red>Error occured while starting game modules :( See the next error log for details</color>");
    throw;
  }
}

}  // namespace Corvath::Core
