/*
 * Wires the daily event into the dependency container. Installing declares the signals first, then
 * binds the services and the views, and last ties two signals to PrepareDailyEvent, so that the
 * home start and the end of the timer lead to the same preparation. Its bindings are single
 * instances, so the timer, the save component and the claims are state shared by whoever resolves
 * them. The tasks get their dependencies as one bundle, some of which may be absent.
 */
#include "game/InGameEvents/Install/DailyEventInstaller.h"

#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/saves/ISaveable.h"
#include "game/InGameEvents/DailyEvent/DailyEventLoader.h"
#include "game/InGameEvents/DailyEvent/DailyEventRewardProvider.h"
#include "game/InGameEvents/DailyEvent/LevelCompletedDailyTasksInfoProvider.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventTaskViews.h"
#include "game/InGameEvents/Views/DailyEvent/LevelCompletedDailyTasksViews.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"

namespace Game {
namespace {

// The cells under the grid root of the shapes board on show; 0 without one.
std::function<std::int32_t()> ShapesFigureSectors(std::shared_ptr<ILevelViewProvider<Shapes::MordaneLevel>> view) {
  // The level is looked up anew at each call, so the count follows the board on show at that
  // moment and not the one present when the services were built. Each link of the chain may be
  // missing (provider, level, figure, grid root), and a gap at any of them gives 0. The lambda
  // owns a share of the provider, which therefore lives as long as the function does.
  return [view = std::move(view)]() -> std::int32_t {
    const Shapes::MordaneLevel* level = view ? view->Level() : nullptr;
    const Shapes::GatheredFigure* figure = level ? level->InstantiatedGatheredFigure() : nullptr;
    const auto* grid = figure ? figure->GridRoot() : nullptr;
    return grid ? grid->GetTransform().ChildCount() : 0;
  };
}

}  // namespace

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> DailyEventInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

// DeclareSignals comes first because the bindings at the end use DailyEventTimerEnded and
// PrepareDailyEvent, which it declares. InitializeHome belongs to the startup flow and is not
// declared here.
void DailyEventInstaller::InstallBindings() {
  DeclareSignals();
  BindServices();
  using Flow::Commands::SignalWrapper;
  // Both triggers fire the same signal, so whatever prepares the event has one entry point and
  // need not know whether the game has just started or a day has run out.
  BindSignalToCommand<Flow::InitializeHome>().To<SignalWrapper<PrepareDailyEvent>>();
  BindSignalToCommand<DailyEventTimerEnded>().To<SignalWrapper<PrepareDailyEvent>>();
}

// The views of the event (its page, rows and badges) and analytics subscribe later.
void DailyEventInstaller::DeclareSignals() const {
  DeclareSignal<PrepareDailyEvent>().OptionalSubscriber();
  DeclareSignal<DailyEventPrepared>().OptionalSubscriber();
  DeclareSignal<DailyEventStarted>().OptionalSubscriber();
  DeclareSignal<DailyEventFinished>().OptionalSubscriber();
  DeclareSignal<DailyEventTasksPrepared>().OptionalSubscriber();
  DeclareSignal<DailyEventTaskProgressChanged>().OptionalSubscriber();
  DeclareSignal<DailyEventTaskRewardClaimed>().OptionalSubscriber();
  DeclareSignal<DailyEventRewardClaimed>().OptionalSubscriber();
  DeclareSignal<DailyEventTaskUpdated>().OptionalSubscriber();
  DeclareSignal<DailyEventTimerStarted>().OptionalSubscriber();
  DeclareSignal<DailyEventTimerEnded>().OptionalSubscriber();
  DeclareSignal<DailyEventAnalyticsSignals::DailyTasksEventPassed>().OptionalSubscriber();
  DeclareSignal<DailyEventAnalyticsSignals::DailyTaskNotCompleted>().OptionalSubscriber();
  DeclareSignal<DailyEventAnalyticsSignals::DailyTaskCompleted>().OptionalSubscriber();
  DeclareSignal<DailyEventAnalyticsSignals::DailyEventTaskRewardClaimed>().OptionalSubscriber();
}

void DailyEventInstaller::BindServices() const {
  engine::DiContainer& container = Container();
  // One instance answers as ISaveable, as IInitializable and under its own type; the tasks' bundle
  // below resolves it by the last. NonLazy has it made without waiting for the first request.
  container.BindInterfacesAndSelfTo<DailyEventSaveableComponent, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.Bind<DailyEventTimer>().AsSingle();
  container.Bind<IDailyEventLevels>().To<DailyEventLevels>().AsSingle();
  // Built by hand since its last argument is a function made from the level view, not a bound
  // service. The hint provider, the bottle selection and the shapes level view use TryResolve, so
  // the event can be built without them, while the rest must be bound. The arguments are
  // positional: keep their order. InGameEventsSaveComponent comes from InGameEventsInstaller.
  container.Bind<DailyTaskServicesProvider>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<DailyTaskServicesProvider>(DailyTaskServicesProvider{
            c.Resolve<DailyEventTimer>(), c.Resolve<engine::SignalBus>(), c.Resolve<DailyEventSaveableComponent>(),
            c.Resolve<IChallengesLevelProvider>(), c.Resolve<ILevelProvider>(), c.Resolve<Corvath::Wallet::IWallet>(),
            c.Resolve<Corvath::Currencies::MoneyFactory>(), c.TryResolve<Shapes::IHintProvider>(),
            c.Resolve<DailyEventConfigs>(), c.TryResolve<BottleSelection>(), c.Resolve<InGameEventsSaveComponent>(),
            ShapesFigureSectors(c.TryResolve<ILevelViewProvider<Shapes::MordaneLevel>>())});
      })
      .AsSingle();
  container.BindInterfacesAndSelfTo<DailyEventProgressTracker, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<DailyEventLoader, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<GoldCoinDailyEventReward>().AsSingle();
  container.BindInterfacesAndSelfTo<DailyEventRewardProvider, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<LevelCompletedDailyTasksInfoProvider, engine::IInitializable>().AsSingle().NonLazy();
  BindViews();
}

// The page, its rows and milestones, and the rows after a level.
void DailyEventInstaller::BindViews() const {
  engine::DiContainer& container = Container();
  Corvath::Commands::BinderExtensions::FromResourceSettings<DailyEventViewsSettings>(container, "Settings/DailyEvent");
  container.Bind<DailyEventClaims>().AsSingle();
  container.Bind<DailyEventTaskViewFactory>().AsSingle();
  container.Bind<DailyEventRewardViewFactory>().AsSingle();
  container.Bind<LevelCompletedDailyTaskViewFactory>().AsSingle();
  using Corvath::Core::IProvider;
  using Corvath::Core::IRegistry;
  using Corvath::Core::Provider;
  // One object stands behind the three types, so a page registered through IRegistry is the one
  // that readers get through IProvider. Separate bindings would give each side its own empty
  // holder.
  container.Bind<Provider<DailyEventProgressView>, IProvider<DailyEventProgressView>, IRegistry<DailyEventProgressView>>()
      .To<Provider<DailyEventProgressView>>()
      .AsSingle();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::DailyEventInstaller, 430)
