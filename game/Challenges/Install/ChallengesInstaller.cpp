/*
 * Wires the challenges feature into the container. InstallBindings registers the view templates,
 * declares the signals, binds the services and missions, and ties signals to commands. The
 * services are singles that share state through one another: the level provider holds the current
 * challenge, and the saver, the limit systems and the extra moves and time offers take that same
 * provider. Work starts either from services created up front to listen to signals or from the
 * command rows, which turn a signal into a chain of commands.
 */
#include "game/Challenges/Install/ChallengesInstaller.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Game/Flow/WaitFrameCommand.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/saves/ISaveable.h"
#include "game/Challenges/ChallengeAvailabilityChecker.h"
#include "game/Challenges/ChallengeCommands.h"
#include "game/Challenges/ChallengeLevelsLoader.h"
#include "game/Challenges/ChallengeRewardsConfig.h"
#include "game/Challenges/ChallengeStarsStatus.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/ChallengeWinInterstitial.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/Challenges/LoadedChallengeCoins.h"
#include "game/Challenges/Missions/ReviveOffers.h"
#include "game/Challenges/Missions/LimitedMovesSystem.h"
#include "game/Challenges/Missions/LimitedMovesTutorialWindow.h"
#include "game/Challenges/Missions/LimitedTimeSystem.h"
#include "game/Challenges/Missions/MissionStars.h"
#include "game/Challenges/Missions/MissionTemplateTypes.h"
#include "game/Challenges/Missions/MissionViews.h"
#include "game/Challenges/Missions/ModeMissionLevel.h"
#include "game/Challenges/Missions/ReviveAllowances.h"
#include "game/Challenges/StarsCoinsReward.h"
#include "game/Challenges/Views/ChallengeTemplates.h"
#include "game/Challenges/Views/ChallengeWindows.h"
#include "game/Challenges/Views/ChallengesScreen.h"
#include "game/Challenges/Views/TryShowChallengeUnlockedWindowCommand.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Currencies/ChallengeLevelReward.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/RateUs/MordaneRateUsProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/ShapesGame/Input/FigureSelector.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {

// Start-up work hangs on the services bound as IInitializable, so the module's own initializer has
// nothing to add.
std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ChallengesInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void ChallengesInstaller::InstallBindings() {
  RegisterChallengeTemplates(*Container().Resolve<engine::ComponentRegistry>());
  RegisterMissionTemplates(*Container().Resolve<engine::ComponentRegistry>());
  // Signals are declared ahead of BindRows, which attaches commands to several of them, and ahead
  // of the services that subscribe to them.
  DeclareSignals();
  BindServices();
  BindRows();
  BindMissions();
}

// Analytics, the shop and the windows still to come follow several of these; until then nobody needs to.
void ChallengesInstaller::DeclareSignals() const {
  DeclareSignal<ChallengesScreenOpened>().OptionalSubscriber();
  DeclareSignal<ChallengeUnlocked>().OptionalSubscriber();
  DeclareSignal<ChallengeStarting>().OptionalSubscriber();
  DeclareSignal<ChallengeStarted>().OptionalSubscriber();
  DeclareSignal<ChallengeCompleting>().OptionalSubscriber();
  DeclareSignal<ChallengeCompleted>().OptionalSubscriber();
  DeclareSignal<PrepareChallengeLevel>().OptionalSubscriber();
  DeclareSignal<LimitedMovesTutorialStarted>().OptionalSubscriber();
  DeclareSignal<ChallengesTutorialWindowClosed>().OptionalSubscriber();
  DeclareSignal<ChallengeBought>().OptionalSubscriber();
  DeclareSignal<ShowChallengeUnlockedWindow>().OptionalSubscriber();
  DeclareSignal<SwitchToChallenges>().OptionalSubscriber();
  DeclareSignal<SwitchFromChallenges>().OptionalSubscriber();
  DeclareSignal<DebugUnlockEveryChallenge>().OptionalSubscriber();
  DeclareSignal<SwitchToChallengesCarouselWindow>().OptionalSubscriber();
}

void ChallengesInstaller::BindServices() const {
  engine::DiContainer& container = Container();
  container.BindInterfacesAndSelfTo<ChallengesLevelLoadingService>().AsSingle();
  container.BindInterfacesAndSelfTo<ChallengesRewardsCalculatingService>().AsSingle();
  // The interfaces a type is bound under are written out, since C++ can't list a class's bases at
  // run time; one left out can't be resolved to this instance.
  container.BindInterfacesAndSelfTo<ChallengeLevelsLoader, IChallengeLevelsLoader>().AsSingle();
  // Created up front and kept single: the provider starts taking challenges when it hears
  // SwitchToChallenges, so one built later would miss the signal, and a second one would hold its
  // own current challenge.
  container
      .BindInterfacesAndSelfTo<ChallengesLevelProvider, IChallengesLevelProvider, IChallengeModeLevel,
                               engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  // ISaveable and IChallengesSaver lead to the same object, so the entries changed through one are
  // the ones Serialize hands out through the other. Two savers would each keep their own save_.
  container.BindInterfacesAndSelfTo<ChallengesSaver, IChallengesSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.BindInterfacesAndSelfTo<ChallengeAvailabilityChecker, IChallengeAvailabilityChecker>().AsSingle();
  container.BindInterfacesAndSelfTo<ChallengeStarsStatus, IChallengeStarsStatus>().AsSingle();
  container.Bind<IChallengeRewardsConfig>().To<ChallengeRewardsConfig>().AsSingle();
  container.Bind<IStarsCoinsReward>().To<StarsCoinsReward>().AsSingle();
  container.Bind<IChallengeWindows>().To<ChallengeWindows>().AsSingle();
  Corvath::Commands::BinderExtensions::FromResourceSettings<ChallengesViewSettings>(container, "Settings/Challenges");
  container.Bind<ChallengeViewsFactory>().AsSingle();
  container.Bind<ICurrentChallengeCoins>().To<LoadedChallengeCoins>().AsSingle();
  container.Bind<IChallengeLevelReward>().To<ChallengeLevelReward>().AsSingle();
  // Created up front because it learns of ads by listening; an interstitial displayed before it
  // exists wouldn't be noted.
  container.BindInterfacesAndSelfTo<ChallengeWinInterstitial, engine::IInitializable>().AsSingle().NonLazy();
}

// The limits a challenge or a sort level is played under, their views and what the failed window reads of
// them. Each mode's level is read only where its module is installed.
void ChallengesInstaller::BindMissions() const {
  engine::DiContainer& container = Container();
  container.Bind<IMissionLevel>()
      .FromMethod([](engine::DiContainer& c) {
        // These lookups run when the level is first resolved, not while the bindings are being
        // made, which leaves the mode modules time to add their own bindings first.
        return std::make_shared<ModeMissionLevel>(ModeMissionLevel::Parts{
            c.TryResolve<ILevelViewProvider<VantrelLevel>>(), c.TryResolve<ILevelViewProvider<Shapes::MordaneLevel>>(),
            c.TryResolve<BottleSelection>(), c.TryResolve<Shapes::FigureSelector>()});
      })
      .AsSingle();
  container.Bind<LimitedMovesSystem, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        // Advertisers are asked for with ResolveAll, which yields a list, and OptionalAdvertiser
        // makes one optional part of it; the other parts use Resolve and have to be bound.
        return std::make_shared<LimitedMovesSystem>(LimitedMovesSystem::Parts{
            c.Resolve<engine::SignalBus>(), c.Resolve<ChallengesLevelProvider>(), c.Resolve<IGameStatusProvider>(),
            c.Resolve<ILevelProvider>(), c.Resolve<IMissionLevel>(),
            OptionalAdvertiser(c.ResolveAll<Corvath::Ads::IAdvertiser>())});
      })
      .AsSingle()
      .NonLazy();
  // One object is both ticked and read: updates reach it as ITickable, and the clock interfaces
  // answer from the same state. Binding one of those interfaces separately would create a second
  // clock with its own time.
  container.Bind<LimitedTimeSystem, ILevelClock, ILimitedTimeSystem, IChallengeClock, engine::IInitializable,
                 engine::ITickable>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<LimitedTimeSystem>(LimitedTimeSystem::Parts{
            c.Resolve<engine::SignalBus>(), c.Resolve<ChallengesLevelProvider>(), c.Resolve<IGameStatusProvider>(),
            c.Resolve<IMissionLevel>(), OptionalAdvertiser(c.ResolveAll<Corvath::Ads::IAdvertiser>())});
      })
      .AsSingle()
      .NonLazy();
  // Takes the concrete ChallengeStarsStatus, the same single the saver reads as
  // IChallengeStarsStatus when it records a win. This system isn't created up front, so it exists
  // once something resolves it.
  container.Bind<LimitedMovesStarsSystem>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<LimitedMovesStarsSystem>(c.Resolve<LimitedMovesSystem>(), c.Resolve<ChallengeConfigs>(),
                                                         c.Resolve<ChallengeStarsStatus>());
      })
      .AsSingle();
  container.Bind<LimitedTimeStarsSystem>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<LimitedTimeStarsSystem>(c.Resolve<LimitedTimeSystem>(), c.Resolve<ChallengeConfigs>(),
                                                        c.Resolve<ChallengeStarsStatus>());
      })
      .AsSingle();
  container.Bind<ReviveCountSystem, IReviveCountSystem, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) { return std::make_shared<ReviveCountSystem>(c.Resolve<engine::SignalBus>()); })
      .AsSingle()
      .NonLazy();
  container.Bind<IChallengeReviveAllowance>()
      .FromMethod([](engine::DiContainer& c) {
        // TimeAttackSaver is looked up with TryResolve, so the allowance can be built without time
        // attack installed; the provider and the challenges saver are required.
        return std::make_shared<ChallengeReviveAllowance>(c.Resolve<ChallengesLevelProvider>(),
                                                          c.Resolve<ChallengesSaver>(), c.TryResolve<TimeAttackSaver>());
      })
      .AsSingle();
  container.Bind<ISortLevelMoves>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortLevelMoves>(c.Resolve<IMissionLevel>(), c.Resolve<SortModeConfigs>());
      })
      .AsSingle();
  container.Bind<IExtraMovesOffer>()
      .FromMethod([](engine::DiContainer& c) {
        // The offer is built on the same LimitedMovesSystem that was created up front, and on
        // ChallengesSaver, which keeps the used-offer counts. SortModeConfigs is required too, so
        // the sort configuration must be bound before this is resolved.
        return std::make_shared<ExtraMovesOffer>(ExtraMovesOffer::Parts{
            c.Resolve<engine::SignalBus>(), c.Resolve<LimitedMovesSystem>(), c.Resolve<ChallengeConfigs>(),
            c.Resolve<SortModeConfigs>(), c.Resolve<ChallengesLevelProvider>(), c.Resolve<ChallengesSaver>(),
            c.Resolve<IMissionLevel>()});
      })
      .AsSingle();
  container.Bind<IExtraTimeOffer>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<ExtraTimeOffer>(c.Resolve<LimitedTimeSystem>(), c.Resolve<ChallengeConfigs>(),
                                                c.Resolve<ChallengesLevelProvider>(), c.Resolve<ChallengesSaver>(),
                                                c.TryResolve<TimeAttackSaver>());
      })
      .AsSingle();
  container.Bind<IChallengeMissionViews>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<MissionViews>(c.Resolve<Corvath::Ui::UiBuilder>(), c.Resolve<ChallengesLevelProvider>(),
                                              c.Resolve<ILevelProvider>(), c.Resolve<IMissionLevel>());
      })
      .AsSingle();
}

void ChallengesInstaller::BindRows() const {
  using Flow::Commands::SignalWrapper;
  BindSignalToCommand<Flow::InitializeHome>().To<SetLastChallengeUnlockedWindowSettingsCommand>();
  // The shared flow signals speak of daily challenges; the wrappers pass them on as this feature's
  // own. Leaving and going back both become SwitchFromChallenges, which ends challenge play in the
  // provider.
  BindSignalToCommand<Flow::SwitchToDailyChallenges>().To<SignalWrapper<SwitchToChallenges>>();
  BindSignalToCommand<Flow::SwitchFromDailyChallenges>().To<SignalWrapper<SwitchFromChallenges>>();
  BindSignalToCommand<Flow::BackToDailyChallenges>().To<SignalWrapper<SwitchFromChallenges>>();
  // The reward update comes before the calculation: it zeroes the coins of a challenge that was
  // already won, so a replay is then worked out from 0 instead of, say, 120. Swapped, the replay
  // would be calculated from the old amount.
  BindSignalToCommand<ChallengeStarted>()
      .To<UpdateCurrentChallengeRewardCommand>()
      .To<CalculateChallengeLevelRewardCommand>()
      .To<CreateChallengeMissionView>();
  BindSignalToCommand<SwitchingToHome>().To<SwitchFromChallengesCommand>();
  // ChallengesSaver::Save takes whatever star count is current when it's called, so the count made
  // on LevelCompleting has to be in place before a win is saved.
  BindSignalToCommand<LevelCompleting>().To<IncreaseChallengeUnlockedWindowCounterCommand>().To<CountStarsCommand>();
  BindSignalToCommand<ChallengeCompleting>()
      .To<ShowChallengeCompletedAdCommand>()
      .To<IncreaseChallengeUnlockedWindowCounterCommand>()
      .To<SaveChallengesCommand>()
      .To<TryShowRateUsWindowCommand>();
  BindSignalToCommand<PrepareChallengeLevel>().To<PrepareChallengeLevelCommand>();
  BindSignalToCommand<ChallengeCompleted>().To<RecordCompletedChallengeCommand>();
  BindSignalToCommand<ShowChallengeUnlockedWindow>().To<TryShowChallengeUnlockedWindowCommand>();
  // The wait puts a frame between the signal and the creation of the window.
  BindSignalToCommand<LimitedMovesTutorialStarted>().To<Flow::Commands::WaitFrameCommand>().To<WindowCreationWrapper<LimitedMovesTutorialWindow>>();
}

}  // namespace Game

// Stands outside the namespace, hence the qualified class name.
MORDANE_AUTO_INSTALLED_MODULE(Game::ChallengesInstaller, 450)
