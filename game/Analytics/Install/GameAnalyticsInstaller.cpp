/*
 * Sets up the game's analytics in the container: the frame-time signal first, then the main router
 * with its context, the level counters, the event families and the separate routers. The routers
 * are bound as IInitializable and not lazily, so they exist and listen without other code asking
 * for them. The counters are bound as an interface and are put together from the systems that keep
 * the numbers. The families share one bound type and belong to the main router, while each
 * separate router subscribes for itself.
 */
#include "game/Analytics/Install/GameAnalyticsInstaller.h"

#include "engine/di/IInitializable.h"
#include "framework/Game/Flow/GameScenes.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Analytics/AppOpenAnalytics.h"
#include "game/Analytics/AppsFlyerConnector.h"
#include "game/Analytics/FPSAnalyzed.h"
#include "game/Analytics/Families/AdvertisingEvents.h"
#include "game/Analytics/Families/ChallengeJigsawEvents.h"
#include "game/Analytics/Families/EconomyEvents.h"
#include "game/Analytics/Families/LevelFlowEvents.h"
#include "game/Analytics/Families/LiveEventEvents.h"
#include "game/Analytics/Families/SessionEvents.h"
#include "game/Analytics/Families/StoreOfferEvents.h"
#include "game/Analytics/GameAnalyticsContext.h"
#include "game/Analytics/GameAnalyticsEventRouter.h"
#include "game/Analytics/LevelPlayCounters.h"
#include "game/Analytics/NotificationsAnalyticsEventRouter.h"
#include "game/Analytics/PerformanceEventsRouter.h"
#include "game/Analytics/PerformanceSceneComponents.h"
#include "game/Analytics/ProposalsLaddersAnalytics.h"
#include "game/Analytics/RouletteAnalytics.h"
#include "game/Analytics/ShopGameAnalytics.h"
#include "game/Challenges/Missions/MissionStars.h"
#include "game/Shared/EmptyModuleInitializer.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> GameAnalyticsInstaller::ModuleInitializer() {
  // The routers start through IInitializable, so the module hands back an initialiser built with
  // no arguments.
  return std::make_shared<EmptyModuleInitializer>();
}

void GameAnalyticsInstaller::InstallBindings() {
  // PerformanceEventsRouter subscribes to this signal when it is initialised, so the declaration
  // stands ahead of the bindings.
  DeclareSignal<FPSAnalyzed>();
  BindMainRouter();
  BindLevelPlayCounters();
  BindFamilies();
  BindRouters();
}

// The routers beside the main one, in their order.
void GameAnalyticsInstaller::BindRouters() const {
  BindRouter<ShopGameAnalytics>();
  BindRouter<RouletteAnalytics>();
  BindRouter<AppOpenAnalytics>();
  BindRouter<PerformanceEventsRouter>();
  // Every level of both modes is sampled.
  Container().Bind<Flow::IGameSceneComponents>().To<PerformanceSceneComponents>().AsSingle();
  BindRouter<ProposalsLaddersAnalytics>();
  BindRouter<NotificationsAnalyticsEventRouter>();
  BindRouter<AppsFlyerConnector>();
}

void GameAnalyticsInstaller::BindMainRouter() const {
  engine::DiContainer& container = Container();
  container.Bind<GameAnalyticsContext>().AsSingle();
  // Unlike the routers of BindRouter, this one is also bound as itself: ProposalsLaddersAnalytics
  // and RouletteAnalytics take the concrete type to read the last played level and mode.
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
        // The resolves run when the counters are built, not while bindings are installed.
        // Designated initialisers must follow the order of the fields in Parts, so a field moved
        // there must move here too.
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
  // The families are bound to the same type, so a new one needs a line here, and its place decides
  // when it is subscribed.
  BindFamily<LevelFlowEvents>();
  BindFamily<SessionEvents>();
  BindFamily<EconomyEvents>();
  BindFamily<AdvertisingEvents>();
  BindFamily<ChallengeJigsawEvents>();
  BindFamily<LiveEventEvents>();
  BindFamily<StoreOfferEvents>();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::GameAnalyticsInstaller, 90)
