/*
 * Puts the private-DNS check into the container: its signal, the plugin behind its interface, and
 * the checker, with the module and its configs registered at the end.
 */
#include "game/Shared/Connection/PrivateDnsCheckerInstaller.h"

#include "engine/core/Log.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/configs/AutoConfigurableRegistry.h"
#include "game/Shared/Connection/PrivateDnsChecker.h"
#include "game/Shared/EmptyModuleInitializer.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> PrivateDnsCheckerInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void PrivateDnsCheckerInstaller::InstallBindings() {
  engine::Log::Info("[PrivateDnsChecker]: Initialize.");
  engine::DiContainer& container = Container();
  DeclareSignal<PlayerHasPrivateDnsFromList>();
  container.Bind<platform::IPrivateDnsPlugin>().To<platform::PrivateDnsPlugin>().AsSingle();
  // The checker works through signals and no binding here asks for it, so it is created without
  // waiting to be requested.
  container.BindInterfacesAndSelfTo<PrivateDnsChecker, engine::IInitializable>().AsSingle().NonLazy();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::PrivateDnsCheckerInstaller, 200)
MORDANE_AUTO_CONFIGURABLE(PrivateDnsCheckerConfigs, Game::PrivateDnsCheckerConfigs)
