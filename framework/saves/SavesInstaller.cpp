/*
 * Binds the save system over the engine, resource store and data folder that the module's
 * container already holds, and turns problems with the packaged serialization versions into a
 * module verification result.
 */
#include "framework/saves/SavesInstaller.h"

#include "engine/io/DataFolder.h"
#include "engine/loop/Engine.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/saves/SavesBindings.h"
#include "framework/saves/Serialization.h"

namespace Corvath::Saves {

void SavesInstaller::InstallBindings() {
  auto& container = Container();
  // No clock is passed, so SavesEnvironment's default SystemUtcClock is used.
  BindSaves(container, {*container.Resolve<engine::Engine>(), *container.Resolve<engine::ResourceStore>(),
                        container.Resolve<engine::DataFolder>()->Root()});
}

std::vector<Core::Modules::ModuleVerificationResult> SavesInstaller::FindModuleErrors() {
  const auto problems = Serialization::Verify(*Container().Resolve<engine::ResourceStore>());
  // The returned vector holds one element either way: all problems share a single result.
  if (problems.empty()) return {Core::Modules::ModuleVerificationResult::Valid()};
  return {Core::Modules::ModuleVerificationResult::HasErrors(problems)};
}

}  // namespace Corvath::Saves
MORDANE_AUTO_INSTALLED_MODULE(Corvath::Saves::SavesInstaller, 250)
