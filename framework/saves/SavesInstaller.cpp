#include "framework/saves/SavesInstaller.h"

#include "engine/io/DataFolder.h"
#include "engine/loop/Engine.h"
#include "engine/resources/ResourceStore.h"
#include "framework/saves/SavesBindings.h"
#include "framework/saves/Serialization.h"

namespace Corvath::Saves {

void SavesInstaller::InstallBindings() {
  auto& container = Container();
  BindSaves(container, {*container.Resolve<engine::Engine>(), *container.Resolve<engine::ResourceStore>(),
                        container.Resolve<engine::DataFolder>()->Root()});
}

std::vector<Core::Modules::ModuleVerificationResult> SavesInstaller::FindModuleErrors() {
  // Verification runs before installation, so it reads the packaged store.
  const auto problems = Serialization::Verify(engine::ResourceStore(engine::ResourceStore::PackagedRoot()));
  if (problems.empty()) return {Core::Modules::ModuleVerificationResult::Valid()};
  return {Core::Modules::ModuleVerificationResult::HasErrors(problems)};
}

}  // namespace Corvath::Saves
