/*
 * Connects the time attack to the application: its templates are registered, its signals declared,
 * its services bound and its signals tied to command sequences. The sequences share one level
 * provider: a completed level first moves it on, and StartTimeAttackLevel later loads whatever
 * level it then holds. The order of steps within a sequence therefore decides which level each of
 * them sees.
 */
#include "game/TimeAttack/Install/TimeAttackInstaller.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/WaitFrameCommand.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/saves/ISaveable.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/Shared/Currencies/StandardLevelReward.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/InGamePlayerData.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/RateUs/MordaneRateUsProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/SignupRewardSystem/SignupCommands.h"
#include "game/SortGame/Tutorials/TimeAttackTutorials.h"
#include "game/TimeAttack/TimeAttackCommands.h"
#include "game/TimeAttack/TimeAttackExtraBottleService.h"
#include "game/TimeAttack/TimeAttackLevelLoadingService.h"
#include "game/TimeAttack/TimeAttackLevelProvider.h"
#include "game/TimeAttack/TimeAttackSaver.h"
#include "game/TimeAttack/Views/TimeAttackExtraBottleOfferWindow.h"
#include "game/TimeAttack/Views/TimeAttackTemplateTypes.h"
#include "game/TimeAttack/Views/TimeAttackWindows.h"

namespace Game {
namespace {

// The last played level is the one just won: this listener is made before the rows, so it hears
// TimeAttackLevelCompleting before the completing row moves the saved level on.
class TimeAttackWonLevelRecord final {
 public:
  // The player data is captured by shared pointer, so it stays alive as long as the listener does.
  TimeAttackWonLevelRecord(engine::SignalBus& signalBus, std::shared_ptr<InGamePlayerData> playerData)
      : completing_(signalBus.Subscribe<TimeAttackLevelCompleting>(
            [playerData = std::move(playerData)] { playerData->OnTimeAttackLevelCompleting(); })) {}

 private:
  engine::Subscription completing_;
};

}  // namespace

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> TimeAttackInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void TimeAttackInstaller::InstallBindings() {
  RegisterTimeAttackTemplates(*Container().Resolve<engine::ComponentRegistry>());
  // Signals are declared ahead of the services and rows, since the won-level record subscribes to
  // one of them and the rows bind commands to them.
  DeclareSignals();
  BindServices();
  BindRows();
}

// Analytics follows the offer window's two; the shop binds its checks on TimeAttackLevelCompleting itself.
void TimeAttackInstaller::DeclareSignals() const {
  DeclareSignal<SwitchToTimeAttack>().OptionalSubscriber();
  DeclareSignal<TimeAttackBeforeLevelCompleted>().OptionalSubscriber();
  DeclareSignal<TimeAttackLevelCompleted>().OptionalSubscriber();
  DeclareSignal<TimeAttackLevelCompleting>().OptionalSubscriber();
  DeclareSignal<TimeAttackTutorialLevelStarted>().OptionalSubscriber();
  DeclareSignal<ShowTimeAttackExtraBottleOfferWindow>().OptionalSubscriber();
  DeclareSignal<UsedTimeAttackExtraBottleOffer>().OptionalSubscriber();
  DeclareSignal<TimeAttackExtraBottleOfferWindowOpened>().OptionalSubscriber();
  DeclareSignal<TimeAttackExtraBottleOfferWindowClosed>().OptionalSubscriber();
}

void TimeAttackInstaller::BindServices() const {
  engine::DiContainer& container = Container();
  container.BindInterfacesAndSelfTo<TimeAttackSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  // One instance answers for the class and its interfaces. The commands ask for the concrete
  // class, so a second instance behind ITimeAttackLevelProvider would not see their moves.
  container
      .BindInterfacesAndSelfTo<TimeAttackLevelProvider, ITimeAttackLevelProvider, ITimeAttackAttempts,
                               engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.BindInterfacesAndSelfTo<TimeAttackExtraBottleService, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<TimeAttackLevelLoadingService>().AsSingle();
  container.Bind<ITimeAttackWindows>().To<TimeAttackWindows>().AsSingle();
  // Nothing here asks for the record by type, so without NonLazy it would not be made and its
  // listener would not exist. The method is needed because the constructor takes the signal bus by
  // reference, not as a shared pointer.
  container.Bind<TimeAttackWonLevelRecord>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<TimeAttackWonLevelRecord>(*c.Resolve<engine::SignalBus>(),
                                                          c.Resolve<InGamePlayerData>());
      })
      .AsSingle()
      .NonLazy();
}

void TimeAttackInstaller::BindRows() const {
  using Flow::Commands::SignalWrapper;
  // If the level cannot be loaded, StartTimeAttackLevel fires LevelCannotBePlayed in place of
  // ChallengeStarting and cancels.
  BindSignalToCommand<SwitchToTimeAttack>().To<SignalWrapper<SwitchToChallenges>>().To<StartTimeAttackLevel>();
  // MoveToNextTimeAttackLevel advances the provider, so a step that needs the level just won
  // belongs before it, as the reward calculation does.
  BindSignalToCommand<TimeAttackLevelCompleting>()
      .To<CalculateStandardLevelRewardCommand>()
      .To<MoveToNextTimeAttackLevel>()
      .To<TryShowRateUsWindowCommand>();
  // The start comes a frame later and uses the level that the completing row has already moved to.
  // The signup step stands last, so a start that cancels also keeps the signup window from
  // opening.
  BindSignalToCommand<TimeAttackLevelCompleted>().To<Flow::Commands::WaitFrameCommand>().To<StartTimeAttackLevel>()
      .To<TryOpenSignupWindowAfterLevelCommand>();
  // IfTimeAttack has to stay first: it cancels the sequence outside a time-attack level, so an
  // ordinary jump leaves the saved time-attack level alone. With Level 12 in the signal, the
  // provider is moved to 12 and StartTimeAttackLevel then loads its current level.
  BindSignalToCommand<MoveToLevel>().To<IfTimeAttack>().To<MoveToTimeAttackLevel>().To<StartTimeAttackLevel>();
  BindSignalToCommand<TimeAttackTutorialLevelStarted>().To<ShowTimeAttackTutorialWindowCommand>();
  BindSignalToCommand<ShowTimeAttackExtraBottleOfferWindow>().To<WindowCreationWrapper<TimeAttackExtraBottleOfferWindow>>();
}

}  // namespace Game

// The macro stands outside the namespace, so the installer is named in full.
MORDANE_AUTO_INSTALLED_MODULE(Game::TimeAttackInstaller, 380)
