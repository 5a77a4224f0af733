/*
 * Asks each module for its start step in the given order and keeps the answers that are not null.
 */
#include "framework/Scripts/Context/ContextInstallersHolder.h"

namespace Corvath::Core {

ContextInstallersHolder::ContextInstallersHolder(
    const std::vector<std::shared_ptr<Modules::IModuleInstaller>>& modules) {
  for (const auto& module : modules) {
    if (auto initializer = module->ModuleInitializer()) initializers_.push_back(std::move(initializer));
  }
}

}  // namespace Corvath::Core
