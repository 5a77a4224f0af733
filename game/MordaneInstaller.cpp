/*
 * Fills one container with what the shell and its level loop need: template component types first,
 * then signals, services and settings, and last the rows that run commands when a signal fires.
 * InstallBindings fixes that order and hands the work to helpers that share the container and, for
 * one step, the injected save converter. The nested initializer belongs to a later start step, in
 * which it registers the coin and the debug keys with services it was given. Declaring signals and
 * binding rows are static steps that take their container as an argument, so they work without an
 * installer object.
 */
#include "game/MordaneInstaller.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/Scripts/Context/BindProvider.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Ads/AdBreakRunner.h"
#include "game/Ads/AdBreakServices.h"
#include "game/Ads/AdBreakWindow.h"
#include "game/Ads/AdBreaksInstaller.h"
#include "game/Ads/AdsBackground.h"
#include "game/Ads/AppOpenAdController.h"
#include "game/Ads/IdleAdController.h"
#include "game/Ads/LevelEndMrec.h"
#include "game/Ads/LevelFlowAdCommands.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/Shared/Connection/ConnectionChecker.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/Currencies/StandardLevelReward.h"
#include "game/Shared/Debug/DebugComponentTemplateTypes.h"
#include "game/Shared/GameActionPointsController/GameActionPointsController.h"
#include "game/Shared/GameStatusProvider.h"
#include "game/Shared/InGamePlayerData.h"
#include "game/Shared/Install/LevelFlowInstaller.h"
#include "game/Shared/Install/DebugBindings.h"
#include "game/Shared/Install/ServiceWindowsInstaller.h"
#include "game/Shared/Install/ShellSystemsInstaller.h"
#include "game/Shared/Install/ShellWindowsInstaller.h"
#include "game/Shared/Install/ShellSystemsBindings.h"
#include "game/Shared/LevelAreas/GameSceneComponents.h"
#include "game/Shared/LevelAreas/LevelAreaBuilder.h"
#include "game/Shared/LevelAreas/LevelAreasValidator.h"
#include "game/Shared/LevelConfigProvider.h"
#include "game/Shared/LevelFlow/LevelCornerPoints.h"
#include "game/Shared/LevelFlow/LevelHotKeys.h"
#include "game/Shared/LevelFlow/LevelLoopCommands.h"
#include "game/Shared/LevelFlow/ServiceWindowCommands.h"
#include "game/Shared/LevelFlow/StartupGateStatus.h"
#include "game/Shared/LevelFlow/UnplayableLevelReturn.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/Notifications/NotificationsSettings.h"
#include "game/Shared/RateUs/MordaneRateUsProvider.h"
#include "game/Shared/Roulette/Views/OpenRouletteWindowLevelCreator.h"
#include "game/Shared/Saves/MordaneConverter.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Statistics/PlayerStatistic.h"
#include "game/Shared/Statistics/TimeCounter.h"
#include "game/Shared/Systems/ModeChecker.h"
#include "game/Shared/Systems/SkipLevelSystem.h"
#include "game/Shared/Views/Helpers/ViewHelpers.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/ShellViewsBindings.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/ServiceWindows.h"
#include "game/Shared/Views/Windows/ShellWindows.h"
#include "game/Shop/Skins/GameSkinsProviders.h"
#include "game/Shop/Skins/LevelBackgroundSkinsApplier.h"
#include "game/SignupRewardSystem/Install/SignupRewardInstaller.h"
#include "game/SignupRewardSystem/SignupTemplateTypes.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

// Has to run before Prepare, which dereferences two of these pointers without a check. The members
// share ownership, so the six objects live at least as long as the initializer does.
void MordaneInstaller::Initializer::Inject(std::shared_ptr<Corvath::Currencies::MoneyFactory> moneyFactory,
                                           std::shared_ptr<IGameStatusProvider> gameStatusProvider,
                                           std::shared_ptr<ModeChecker> modeChecker,
                                           std::shared_ptr<ILevelProvider> levelProvider,
                                           std::shared_ptr<SetNewLevelStartTypeInStatistic> setNewLevelStartType,
                                           std::shared_ptr<VelloricGames::Input::IHotKeyDebug> hotKeyDebug) {
  setNewLevelStartType_ = std::move(setNewLevelStartType);
  moneyFactory_ = std::move(moneyFactory);
  gameStatusProvider_ = std::move(gameStatusProvider);
  modeChecker_ = std::move(modeChecker);
  levelProvider_ = std::move(levelProvider);
  hotKeyDebug_ = std::move(hotKeyDebug);
}

void MordaneInstaller::Initializer::Prepare() {
  // Before any saved record is applied, so the wallet can rebuild its coin account.
  moneyFactory_->Register<Coin>();
  // The actions are built without arguments, so they hold nothing of the initializer and do not
  // depend on its lifetime.
  hotKeyDebug_->RegisterAction(std::make_shared<LevelFailAction>());
  hotKeyDebug_->RegisterAction(std::make_shared<LevelCompleteAction>());
  hotKeyDebug_->RegisterAction(std::make_shared<LevelRestartAction>());
}

namespace {

// Ties the type names that templates use to component classes, with a function that carries a
// template's properties over to the component. LevelArea is registered in place; the other types
// come from their features' own register functions, so a new feature component belongs there.
void RegisterTemplateTypes(engine::ComponentRegistry& registry) {
  registry.Register<LevelArea>("LevelArea",
                               [](LevelArea& area, const nlohmann::json& properties, const engine::TemplateContext&) {
                                 // The area's present id is the fallback: with an empty object {}
                                 // the area gets back the id it already had. An areaId of the
                                 // wrong json type throws instead of falling back.
                                 area.SetAreaId(properties.value("areaId", area.AreaId()));
                               });
  RegisterShellWindows(registry);
  RegisterShellSystemsTemplates(registry);
  RegisterShellViews(registry);
  Ads::RegisterAdTemplates(registry);
  RegisterSignupRewardTemplates(registry);
  Debug::RegisterDebugComponentTypes(registry);
}

using Corvath::Core::BindProvider;

// The modes' own resets that the level loop's debug jump and skip fire.
struct ModeResets {
  using SortHistory = ResetSortLevelModel;
  using HintOutline = Shapes::HideHintCubes;
};

// The sort mode's taps, declared with the shell's signals.
class SortTaps final : public FeatureInstaller {
 public:
  using FeatureInstaller::FeatureInstaller;
  // Works on the container given to the inherited constructor, so a temporary SortTaps is enough
  // to declare both signals.
  void DeclareSignals() const {
    DeclareSignal<RightBottleSelected>();
    DeclareOptionalSignal<WrongBottleSelected>();
  }
};

}  // namespace

// The save converter must have been injected by now, because BindShellServices dereferences it.
// Signals are declared ahead of the rows that listen to them and fire them, so a new step that
// declares signals belongs above BindRows.
void MordaneInstaller::InstallBindings() {
  // Unlike the bindings below, this resolves an object at once, so the registry has to be bound in
  // the container before this method is called.
  RegisterTemplateTypes(*Container().Resolve<engine::ComponentRegistry>());
  DeclareSignals(Container());
  BindShellServices();
  BindPlayerServices();
  BindLevelLoopServices();
  BindSettings();
  SignupRewardInstaller(Container()).BindServices();
  BindRows(Container());
}

// Declaring only opens a signal's channel, so the features may come in any order: every signal is declared
// before the container finishes installing, when the first subscriber comes.
void MordaneInstaller::DeclareSignals(engine::DiContainer& container) {
  // Each installer here is a temporary that lives for one statement and leaves its result in the
  // container. The sort taps and the signup rewards declare signals but have no call of their own
  // in BindRows.
  ShellSystemsInstaller(container).DeclareSignals();
  Ads::AdBreaksInstaller(container).DeclareSignals();
  ServiceWindowsInstaller(container).DeclareSignals();
  ShellWindowsInstaller(container).DeclareSignals();
  // ModeResets goes to both this call and the matching one in BindRows, so the reset signals that
  // get declared are the same types that the rows fire. Changing an alias in the struct changes
  // both sides together.
  LevelFlowInstaller(container).DeclareSignals<ModeResets>();
  SortTaps(container).DeclareSignals();
  SignupRewardInstaller(container).DeclareSignals();
}

// Sequences of one signal start in binding order: the level loop's own rows come first, then the windows'
// and the ad breaks' rows of the same signals.
void MordaneInstaller::BindRows(engine::DiContainer& container) {
  // Moving a call here can change the game without any compile error. LevelStarting, for example,
  // has two rows: the one that begins with PrepareCurrentLevelCommand has to subscribe ahead of
  // the one that runs HideMRecCommand.
  LevelFlowInstaller(container).BindRows<ModeResets>();
  ShellWindowsInstaller(container).BindRows();
  ServiceWindowsInstaller(container).BindRows();
  Ads::AdBreaksInstaller(container).BindRows();
}

// In the shell's order; the services of features still to come are bound by them in place.
void MordaneInstaller::BindShellServices() const {
  engine::DiContainer& container = Container();
  BindGameSounds(container);
  // This is no binding: it changes the injected converter at once, and calling the method twice
  // would add a second MordaneConverter.
  saveConverter_->AddConverter(std::make_shared<MordaneConverter>());
  container.Bind<ILevelBuilder>().To<LevelAreaBuilder>().AsSingle();
  // One object answers to its own type and to all three interfaces. Were the interfaces bound
  // apart, the provider that gets saved could be a different object from the one that picks the
  // levels.
  container.BindInterfacesAndSelfTo<LevelProvider, ILevelProvider, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle();
  // The ad breaks' shared parts: the level counters they read and the run of one break.
  container.Bind<Ads::IAdLevelState>().To<Ads::AdLevelReader>().AsSingle();
  container.Bind<Ads::AdBreakRunner>().AsSingle();
  // Made at start: they only listen.
  container.BindInterfacesAndSelfTo<Ads::IdleAdController, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<Ads::AppOpenAdController, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<Ads::AdPlacementProvider>().AsSingle();
  container.Bind<Ads::AdBreakRewardProvider>().AsSingle();
  container.Bind<ILevelConfigProvider>().To<LevelConfigProvider>().AsSingle();
  container.Bind<ILevelsValidator>().To<LevelAreasValidator>().AsSingle();
  container.Bind<IGameStatusProvider>().To<GameStatusProvider>().AsSingle();
  // The one transient binding written out in this file: each consumer gets a counter of its own,
  // so two parts that measure time cannot disturb each other. AsSingle would make them share one
  // count.
  container.Bind<ITimeCounter>().To<TimeCounter>().AsTransient();
  container.Bind<FPSCounterSignal>().AsSingle();
  container.BindInterfacesAndSelfTo<PlayerStatistic, IPlayerStatistic, engine::IInitializable>().AsSingle();
  // Not marked NonLazy, yet it exists by the start step, because the initializer asks for it in
  // Inject. The same holds for the level provider, the game status and the start-type statistic.
  container.BindInterfacesAndSelfTo<ModeChecker, engine::IInitializable>().AsSingle();
}

// Then the player's level start, rank, rewards and offers, and the ad breaks' banners.
void MordaneInstaller::BindPlayerServices() const {
  engine::DiContainer& container = Container();
  container.BindInterfacesAndSelfTo<SetNewLevelStartTypeInStatistic, engine::IInitializable>().AsSingle();
  BindProvider<LevelAreaParent>(container);
  BindRankAndGiftBoxes(container);
  container.BindInterfacesAndSelfTo<InGamePlayerData, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<Ads::ShowMRecCommand>().AsSingle();
  container.Bind<Ads::HideMRecCommand>().AsSingle();
  container.Bind<Ads::HideBannerCommand>().AsSingle();
  container.Bind<ILevelEndMrec>().To<Ads::LevelEndMrec>().AsSingle();
  container.Bind<ISkipLevelSystem>().To<SkipLevelSystem>().AsSingle();
  BindCoinRewards(container);
  BindRateUsAndSessions(container);
  BindNoAdsOffer(container);
  container.BindInterfacesAndSelfTo<Ads::AdsBackgroundAdjuster, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<OpenRouletteWindowLevelCreator, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<GameActionPointsController, engine::IInitializable>().AsSingle().NonLazy();
  // Reachable as a saveable as well as by its own type, and made at start, so it is there even if
  // no class asks for it.
  container.BindInterfacesAndSelfTo<GameParametersSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
}

// Last, the level loop's own parts.
void MordaneInstaller::BindLevelLoopServices() const {
  engine::DiContainer& container = Container();
  BindProvider<LevelTimeProvider>(container);
  BindProvider<GameFieldBoundaries>(container);
  BindProvider<MainCanvasProvider>(container);
  // Where the level's content lies on the main canvas, for the in-level buttons; each mode binds its corners.
  container.Bind<LevelCornerPoints>()
      .FromMethod([](engine::DiContainer& c) {
        // The canvas provider is required, while the two corner sources are only tried, so a game
        // with one mode's corners unbound can still make this object. The function runs when the
        // object is made, not here, which lets a mode bind its corners after this line.
        return std::make_shared<LevelCornerPoints>(c.Resolve<Corvath::Core::IProvider<MainCanvasProvider>>(),
                                                   c.TryResolve<ISortLevelCorners>(),
                                                   c.TryResolve<IShapesLevelCorners>());
      })
      .AsSingle();
  container.Bind<Shop::ILevelBackgroundSkinsProvider>().To<Shop::LevelBackgroundSkinsProvider>().AsSingle();
  // Bound to its two interfaces only, so a consumer has to ask for the skins applier through one
  // of them and not by the class itself.
  container.BindInterfacesTo<Shop::LevelBackgroundSkinsApplier, Shop::IGameSkinsApplier, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  BindProvider<BackgroundProvider>(container);
  container.Bind<ModeLevelParts>().AsSingle();
  container.Bind<LevelLoading>().AsSingle();
  // NonLazy on these four has the container make them without waiting for a consumer. Without it,
  // an object that nothing injects would not come into being and would take no part in the level
  // loop.
  container.BindInterfacesAndSelfTo<UnplayableLevelReturn, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<LevelCompletionClaim, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<LevelWinSaveHold, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<StartupGateStatus, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<Flow::IGameSceneComponents>().To<GameSceneComponents>().AsSingle();
  container.Bind<Flow::IHomeSceneComponents>().To<HomeSceneComponents>().AsSingle();
  // The connection chain's internet check, over the program's one reachability verifier.
  container.Bind<platform::IReachabilityVerifier>().To<platform::ReachabilityVerifier>().AsSingle();
  container.BindInterfacesAndSelfTo<ConnectionChecker, IConnectionChecker, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  Debug::BindGameDebugServices(container);
}

// The shell's designer settings arrive with the features that read them.
void MordaneInstaller::BindSettings() const {
  BindShellSettings(Container());
  BindShellViews(Container());
  // The path alone does not pick the settings: this call and the UIAnimationSettings one name the
  // same place, so the type argument tells them apart.
  Corvath::Commands::BinderExtensions::FromResourceSettings<NotificationsSettings>(Container(), "Settings/Shared");
  Corvath::Commands::BinderExtensions::FromResourceSettings<Ads::AdsCustomVisualSettings>(Container(), "Settings/Iap");
  Corvath::Commands::BinderExtensions::FromResourceSettings<UIAnimationSettings>(Container(), "Settings/Shared");
  Container().Bind<UIAnimation>().AsSingle();
}

}  // namespace Game

// Stands outside the namespace, so the class is named in full. The module enters the program
// through this registration; no other code in this file creates the installer.
MORDANE_AUTO_INSTALLED_MODULE(Game::MordaneInstaller, 360)
