#include "game/Analytics/Install/GameAnalyticsInstaller.h"

#include "engine/di/IInitializable.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Analytics/GameAnalyticsContext.h"
#include "game/Analytics/GameAnalyticsEventRouter.h"
#include "game/Analytics/Families/ChallengeJigsawEvents.h"
#include "game/Analytics/Families/LiveEventEvents.h"
#include "game/Analytics/Families/StoreOfferEvents.h"
#include "game/Analytics/ProposalsLaddersAnalytics.h"
#include "game/Analytics/RouletteAnalytics.h"
#include "game/Analytics/ShopGameAnalytics.h"
#include "game/Shared/EmptyModuleInitializer.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> GameAnalyticsInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void GameAnalyticsInstaller::InstallBindings() {
  BindMainRouter();
  BindFamilies();
  BindRouter<ShopGameAnalytics>();
  BindRouter<RouletteAnalytics>();
  BindRouter<ProposalsLaddersAnalytics>();
}

void GameAnalyticsInstaller::BindMainRouter() const {
  engine::DiContainer& container = Container();
  container.Bind<GameAnalyticsContext>().AsSingle();
  container.BindInterfacesAndSelfTo<GameAnalyticsEventRouter, engine::IInitializable>().AsSingle().NonLazy();
}

void GameAnalyticsInstaller::BindFamilies() const {
  BindFamily<ChallengeJigsawEvents>();
  BindFamily<LiveEventEvents>();
  BindFamily<StoreOfferEvents>();
}

}  // namespace Game
