#include "game/Analytics/Install/GameAnalyticsInstaller.h"

#include "engine/di/IInitializable.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Analytics/GameAnalyticsContext.h"
#include "game/Analytics/GameAnalyticsEventRouter.h"
#include "game/Shared/EmptyModuleInitializer.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> GameAnalyticsInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void GameAnalyticsInstaller::InstallBindings() {
  BindMainRouter();
  BindFamilies();
}

void GameAnalyticsInstaller::BindMainRouter() const {
  engine::DiContainer& container = Container();
  container.Bind<GameAnalyticsContext>().AsSingle();
  container.BindInterfacesAndSelfTo<GameAnalyticsEventRouter, engine::IInitializable>().AsSingle().NonLazy();
}

void GameAnalyticsInstaller::BindFamilies() const {
}

}  // namespace Game
