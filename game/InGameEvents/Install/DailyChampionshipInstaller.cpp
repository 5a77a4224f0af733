/*
 * Wires the daily championship into the app: it declares the signals, binds services and settings
 * to the container and ties signals to lists of commands. The commands carry the event from one
 * stage to the next: a signal marks the start or end of a stage, and its list runs what has to
 * follow. DCServices gathers the shared services into one object.
 */
#include "game/InGameEvents/Install/DailyChampionshipInstaller.h"

#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Game/Flow/WaitFrameCommand.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "framework/saves/ISaveable.h"
#include "game/InGameEvents/DailyChampionship/DCChampionshipBar.h"
#include "game/InGameEvents/DailyChampionship/DCCommands.h"
#include "game/InGameEvents/DailyChampionship/DCSettings.h"
#include "game/InGameEvents/DailyChampionship/DCShortcutViewFactory.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/DailyChampionship/DailyChampionshipNotifications.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> DailyChampionshipInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

// Signals are declared first because BindCommands attaches commands to them at the end.
void DailyChampionshipInstaller::InstallBindings() {
  DeclareSignals();
  BindServices();
  BindSettings();
  BindCommands();
}

// The views and analytics subscribe later, or not at all.
void DailyChampionshipInstaller::DeclareSignals() const {
  // Declaring a signal runs nothing by itself. DCCooldownEnded has a command list in BindCommands,
  // while DCCooldownStarted has none and serves whoever subscribes to it.
  DeclareSignal<IDCTimerSignal>().OptionalSubscriber();
  DeclareSignal<DCCooldownStarted>().OptionalSubscriber();
  DeclareSignal<DCCooldownEnded>().OptionalSubscriber();
  DeclareSignal<DCEventTimerStarted>().OptionalSubscriber();
  DeclareSignal<DCEventTimerEnded>().OptionalSubscriber();
  DeclareSignal<DCEventStarted>().OptionalSubscriber();
  DeclareSignal<DCEventEnded>().OptionalSubscriber();
  DeclareSignal<SwitchToEventsHomePage>().OptionalSubscriber();
  DeclareSignal<ClaimDCReward>().OptionalSubscriber();
  DeclareSignal<DCEventStartedWindowOpened>().OptionalSubscriber();
  DeclareSignal<PlayerJoinedDCEvent>().OptionalSubscriber();
  DeclareSignal<DCEventStartedWindowClosed>().OptionalSubscriber();
  DeclareSignal<DCLeaderboardCooldownStart>().OptionalSubscriber();
  DeclareSignal<DCLeaderboardCooldownEnd>().OptionalSubscriber();
  DeclareSignal<DCLeaderboardEnabled>().OptionalSubscriber();
  DeclareSignal<DCLeaderboardBotsSettingsUpdated>().OptionalSubscriber();
  DeclareSignal<DCLeaderboardUpdated>().OptionalSubscriber();
  DeclareSignal<UpdatedBotsSettings>().OptionalSubscriber();
  DeclareSignal<DCLeaderboardOpened>().OptionalSubscriber();
  DeclareSignal<DCLeaderboardClosed>().OptionalSubscriber();
  // The offers may have declared it already, as its sender.
  if (!Signals().IsDeclared<TryOpenLevelStartEventWindow>()) {
    // Declared here just when no one has done so yet, so the command bound to it below finds the
    // signal whichever module is installed first.
    DeclareSignal<TryOpenLevelStartEventWindow>().OptionalSubscriber();
  }
}

void DailyChampionshipInstaller::BindServices() const {
  engine::DiContainer& container = Container();
  // Both save components are also bound as ISaveable and IInitializable, so code that works with
  // those interfaces reaches the same instance. NonLazy has them created without waiting for
  // someone to ask for them.
  container.BindInterfacesAndSelfTo<DCSaveableComponent, Corvath::Saves::ISaveable, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<DCLeaderboardSaveComponent, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  // The timers hold the state of a running count, so they are single: with a second instance, one
  // user could start a count that another cannot see or stop.
  container.Bind<DCCooldownTimer>().AsSingle();
  container.Bind<DCEventTimer>().AsSingle();
  container.Bind<InGameEventLeaderboardCooldownTimer>().AsSingle();
  container.Bind<DCEventLoader>().AsSingle();
  container.Bind<DCLeaderboard>().AsSingle();
  container.Bind<DCShortcutViewFactory>().AsSingle();
  container.Bind<DCCompletionChecker>().AsSingle();
  container.BindInterfacesAndSelfTo<DailyChampionshipNotifications, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<DCRewardProvider>().AsSingle();
  container.Bind<GoldCoinDCEventReward>().AsSingle();
  // Bound by the interface alone, so users ask for IChampionshipBar and do not depend on the
  // concrete bar.
  container.Bind<IChampionshipBar>().To<DCChampionshipBar>().AsSingle();
  container.Bind<DCServices>()
      .FromMethod([](engine::DiContainer& c) {
        // The values are matched by position, so their order must follow DCServices. The first
        // twelve are required and use Resolve; the last four use TryResolve because the game
        // status, windows, consent and UI builder may not be bound. A new dependency has to be
        // added both here and in DCServices.
        return std::make_shared<DCServices>(DCServices{
            c.Resolve<DCConfigs>(), c.Resolve<DCSaveableComponent>(), c.Resolve<DCLeaderboardSaveComponent>(),
            c.Resolve<DCLeaderboard>(), c.Resolve<DCEventLoader>(), c.Resolve<DCCooldownTimer>(), c.Resolve<DCEventTimer>(),
            c.Resolve<InGameEventLeaderboardCooldownTimer>(), c.Resolve<DCRewardProvider>(),
            c.Resolve<IGlobalDateTimeProvider>(), c.Resolve<engine::SignalBus>(), c.Resolve<IDailyEventLevels>(),
            c.TryResolve<IGameStatusProvider>(), c.TryResolve<IDCWindows>(), c.TryResolve<Gdpr::IUserConsentProvider>(),
            c.TryResolve<Corvath::Ui::UiBuilder>()});
      })
      .AsSingle();
}

void DailyChampionshipInstaller::BindSettings() const {
  using Corvath::Commands::BinderExtensions;
  // Both settings types are read from the same resource path, so one resource has to supply the
  // values for both.
  BinderExtensions::FromResourceSettings<DailyChampionshipSettings>(Container(), "Settings/DailyChampionship");
  BinderExtensions::FromResourceSettings<DCViewsSettings>(Container(), "Settings/DailyChampionship");
}

void DailyChampionshipInstaller::BindCommands() const {
  using Flow::Commands::WaitFrameCommand;
  // Entering home picks up whatever stage the event was left in. Cooldown, event timer and
  // leaderboard come first, then the attempt to start an event, and the two window commands stand
  // last.
  BindSignalToCommand<Flow::InitializeHome>()
      .To<TryStartDCCooldownCommand>()
      .To<TryStartDCEventTimerCommand>()
      .To<TryEnableDCLeaderboardCommand>()
      .To<UpdateOfflineDCLeaderboardCommand>()
      .To<TryUpdateDCLeaderboardBotsSettingsCommand>()
      .To<TryStartDCEventCommand>()
      .To<TryOpenAtHomeScreenDCEventStartedWindowCommand>()
      .To<TryOpenDCEventEndedWindowCommand>();
  // WhenDeclared covers setups in which no consent signal exists. The two window commands also end
  // the home list above, so completing the consent flow gives both windows another chance to open.
  BindSignalToCommand<Gdpr::ConsentFlowCompleted>()
      .WhenDeclared()
      .To<TryOpenAtHomeScreenDCEventStartedWindowCommand>()
      .To<TryOpenDCEventEndedWindowCommand>();
  // The wait comes first, so the window is tried a frame after the switch to home begins.
  BindSignalToCommand<SwitchingToHome>().To<WaitFrameCommand>().To<TryOpenDCEventEndedWindowCommand>();
  // Finishing a level is another moment to show the ended window and then to try to start an
  // event.
  BindSignalToCommand<LevelCompleting>().To<TryOpenDCEventEndedWindowCommand>().To<TryStartDCEventCommand>();
  // Uses the level-start command for the started window, where the home and consent lists use the
  // home-screen one.
  BindSignalToCommand<TryOpenLevelStartEventWindow>().To<TryOpenAtLevelStartDCEventStartedWindowCommand>();
  // The timer and leaderboard commands are the same as in the home list, so a new event and one
  // resumed at startup take the same path. The ended window is closed before the started window is
  // tried.
  BindSignalToCommand<DCEventStarted>()
      .To<TryStartDCEventTimerCommand>()
      .To<TryEnableDCLeaderboardCommand>()
      .To<TryCloseDCEventEndedWindowCommand>()
      .To<TryOpenAtHomeScreenDCEventStartedWindowCommand>();
  // The leaderboard is stopped and disabled before the reward is worked out. The next cooldown is
  // set before the attempt to start it, and the started window is closed before the ended one is
  // tried.
  BindSignalToCommand<DCEventEnded>()
      .To<StopDCLeaderboardTimerCommand>()
      .To<DisableDCLeaderboardCommand>()
      .To<CalculatePlayerDCRewardCommand>()
      .To<SetNextDCEventCooldownCommand>()
      .To<TryStartDCCooldownCommand>()
      .To<TryCloseDCEventStartedWindowCommand>()
      .To<TryOpenDCEventEndedWindowCommand>();
  // The finished cooldown is cleared before a new event is tried.
  BindSignalToCommand<DCCooldownEnded>().To<ClearDCCooldownCommand>().To<TryStartDCEventCommand>();
  BindSignalToCommand<DCEventTimerEnded>().To<SavePassedDCEventCommand>();
  BindSignalToCommand<SwitchToEventsHomePage>().To<OpenEventsHomePageCommand>();
  // Enabling the leaderboard and updating its bots both lead to a leaderboard cooldown, and the
  // end of that cooldown runs the bots update again. Together these three bindings keep the
  // updates repeating.
  BindSignalToCommand<DCLeaderboardEnabled>().To<TryStartDCLeaderboardCooldownCommand>();
  BindSignalToCommand<DCLeaderboardBotsSettingsUpdated>().To<TryStartDCLeaderboardCooldownCommand>();
  BindSignalToCommand<DCLeaderboardCooldownEnd>().To<TryUpdateDCLeaderboardBotsSettingsCommand>();
  BindSignalToCommand<ClaimDCReward>().To<ApplyPlayerDCRewardCommand>();
}

}  // namespace Game

// Stands outside the namespace and so names the installer in full.
MORDANE_AUTO_INSTALLED_MODULE(Game::DailyChampionshipInstaller, 440)
