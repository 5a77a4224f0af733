#include "game/Challenges/Install/ChallengesInstaller.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/StartupSignals.h"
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
#include "game/Challenges/StarsCoinsReward.h"
#include "game/Challenges/Views/ChallengeTemplates.h"
#include "game/Challenges/Views/ChallengeWindows.h"
#include "game/Challenges/Views/ChallengesScreen.h"
#include "game/Challenges/Views/TryShowChallengeUnlockedWindowCommand.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Currencies/ChallengeLevelReward.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/RateUs/MordaneRateUsProvider.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ChallengesInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void ChallengesInstaller::InstallBindings() {
  RegisterChallengeTemplates(*Container().Resolve<engine::ComponentRegistry>());
  DeclareSignals();
  BindServices();
  BindRows();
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
  container.BindInterfacesAndSelfTo<ChallengeLevelsLoader, IChallengeLevelsLoader>().AsSingle();
  container
      .BindInterfacesAndSelfTo<ChallengesLevelProvider, IChallengesLevelProvider, IChallengeModeLevel,
                               engine::IInitializable>()
      .AsSingle()
      .NonLazy();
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
  container.BindInterfacesAndSelfTo<ChallengeWinInterstitial, engine::IInitializable>().AsSingle().NonLazy();
}

void ChallengesInstaller::BindRows() const {
  using Flow::Commands::SignalWrapper;
  BindSignalToCommand<Flow::InitializeHome>().To<SetLastChallengeUnlockedWindowSettingsCommand>();
  BindSignalToCommand<Flow::SwitchToDailyChallenges>().To<SignalWrapper<SwitchToChallenges>>();
  BindSignalToCommand<Flow::SwitchFromDailyChallenges>().To<SignalWrapper<SwitchFromChallenges>>();
  BindSignalToCommand<Flow::BackToDailyChallenges>().To<SignalWrapper<SwitchFromChallenges>>();
  BindSignalToCommand<ChallengeStarted>()
      .To<UpdateCurrentChallengeRewardCommand>()
      .To<CalculateChallengeLevelRewardCommand>();
  BindSignalToCommand<SwitchingToHome>().To<SwitchFromChallengesCommand>();
  BindSignalToCommand<LevelCompleting>().To<IncreaseChallengeUnlockedWindowCounterCommand>();
  BindSignalToCommand<ChallengeCompleting>()
      .To<ShowChallengeCompletedAdCommand>()
      .To<IncreaseChallengeUnlockedWindowCounterCommand>()
      .To<SaveChallengesCommand>()
      .To<TryShowRateUsWindowCommand>();
  BindSignalToCommand<PrepareChallengeLevel>().To<PrepareChallengeLevelCommand>();
  BindSignalToCommand<ChallengeCompleted>().To<RecordCompletedChallengeCommand>();
  BindSignalToCommand<ShowChallengeUnlockedWindow>().To<TryShowChallengeUnlockedWindowCommand>();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::ChallengesInstaller, 450)
