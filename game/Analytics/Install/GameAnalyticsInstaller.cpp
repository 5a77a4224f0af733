#include "game/Analytics/Install/GameAnalyticsInstaller.h"

#include "engine/di/IInitializable.h"
#include "framework/Game/Flow/GameScenes.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Analytics/AppOpenAnalytics.h"
#include "game/Analytics/FPSAnalyzed.h"
#include "game/Analytics/Families/AdvertisingEvents.h"
#include "game/Analytics/GameAnalyticsContext.h"
#include "game/Analytics/GameAnalyticsEventRouter.h"
#include "game/Analytics/NotificationsAnalyticsEventRouter.h"
#include "game/Analytics/PerformanceEventsRouter.h"
#include "game/Analytics/PerformanceSceneComponents.h"
#include "game/Shared/EmptyModuleInitializer.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> GameAnalyticsInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void GameAnalyticsInstaller::InstallBindings() {
  DeclareSignal<FPSAnalyzed>();
  BindMainRouter();
  BindFamilies();
  BindRouters();
}

// The routers beside the main one, in their order.
void GameAnalyticsInstaller::BindRouters() const {
  engine::DiContainer& container = Container();
  container.BindInterfacesTo<AppOpenAnalytics, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesTo<PerformanceEventsRouter, engine::IInitializable>().AsSingle().NonLazy();
  // Every level of both modes is sampled.
  container.Bind<Flow::IGameSceneComponents>().To<PerformanceSceneComponents>().AsSingle();
  container.BindInterfacesTo<NotificationsAnalyticsEventRouter, engine::IInitializable>().AsSingle().NonLazy();
}

void GameAnalyticsInstaller::BindMainRouter() const {
  engine::DiContainer& container = Container();
  container.Bind<GameAnalyticsContext>().AsSingle();
  container.BindInterfacesAndSelfTo<GameAnalyticsEventRouter, engine::IInitializable>().AsSingle().NonLazy();
}

void GameAnalyticsInstaller::BindFamilies() const {
  BindFamily<AdvertisingEvents>();
}

}  // namespace Game
