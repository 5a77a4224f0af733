#include "game/Analytics/Install/GameAnalyticsInstaller.h"

#include "engine/di/IInitializable.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Analytics/Families/ChallengeJigsawEvents.h"
#include "game/Analytics/Families/EconomyEvents.h"
#include "game/Analytics/Families/LevelFlowEvents.h"
#include "game/Analytics/Families/LiveEventEvents.h"
#include "game/Analytics/Families/SessionEvents.h"
#include "game/Analytics/Families/StoreOfferEvents.h"
#include "game/Analytics/GameAnalyticsContext.h"
#include "game/Analytics/GameAnalyticsEventRouter.h"
#include "game/Analytics/LevelPlayCounters.h"
#include "game/Analytics/ProposalsLaddersAnalytics.h"
#include "game/Analytics/RouletteAnalytics.h"
#include "game/Analytics/ShopGameAnalytics.h"
#include "game/Challenges/Missions/MissionStars.h"
#include "game/Shared/EmptyModuleInitializer.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> GameAnalyticsInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void GameAnalyticsInstaller::InstallBindings() {
  BindMainRouter();
  BindLevelPlayCounters();
  BindFamilies();
  BindRouter<ShopGameAnalytics>();
  BindRouter<RouletteAnalytics>();
  BindRouter<ProposalsLaddersAnalytics>();
}

void GameAnalyticsInstaller::BindMainRouter() const {
  engine::DiContainer& container = Container();
  container.Bind<GameAnalyticsContext>().AsSingle();
  container
      .BindInterfacesAndSelfTo<GameAnalyticsEventRouter, Corvath::Analytics::AnalyticEventsRouter,
                               engine::IInitializable>()
      .AsSingle()
      .NonLazy();
}

void GameAnalyticsInstaller::BindLevelPlayCounters() const {
  Container()
      .Bind<ILevelPlayCounters>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<LevelPlayCounters>(LevelPlayCounters::Parts{
            .hints = c.Resolve<Shapes::IHintProvider>(),
            .shapesSteps = c.Resolve<Shapes::MordaneStepCountSystem>(),
            .undo = c.Resolve<IUndoSystem>(),
            .bottles = c.Resolve<IAdditionalBottleSystem>(),
            .sortSteps = c.Resolve<SortStepCountSystem>(),
            .selection = c.Resolve<SortBottleSelectionSettings>(),
            .sortConfigs = c.Resolve<SortModeConfigs>(),
            .sortView = c.Resolve<ILevelViewProvider<VantrelLevel>>(),
            .challenges = c.Resolve<ChallengesLevelProvider>(),
            .moves = c.Resolve<LimitedMovesSystem>(),
            .clock = c.Resolve<LimitedTimeSystem>(),
            .revives = c.Resolve<IReviveCountSystem>(),
            .stars = c.Resolve<IChallengeStarsStatus>(),
            .timeAttackSave = c.Resolve<TimeAttackSaver>(),
        });
      })
      .AsSingle();
}

void GameAnalyticsInstaller::BindFamilies() const {
  BindFamily<LevelFlowEvents>();
  BindFamily<SessionEvents>();
  BindFamily<EconomyEvents>();
  BindFamily<ChallengeJigsawEvents>();
  BindFamily<LiveEventEvents>();
  BindFamily<StoreOfferEvents>();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::GameAnalyticsInstaller, 90)
