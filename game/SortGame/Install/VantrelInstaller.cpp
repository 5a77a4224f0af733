#include "game/SortGame/Install/VantrelInstaller.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/IModeMoves.h"
#include "game/Shared/IStagedProgressSystem.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shop/Skins/GameSkinsProviders.h"
#include "game/Shop/Skins/SortGameSkinsApplier.h"
#include "game/SortGame/Boosters/AdditionalBottleSystem.h"
#include "game/SortGame/Boosters/ColorHintSystem.h"
#include "game/SortGame/Boosters/CubeHidingSystem.h"
#include "game/SortGame/Boosters/SortAFKReminder.h"
#include "game/SortGame/Boosters/SortDebugToggles.h"
#include "game/SortGame/Debug/SortLevelsOrderConfigDebug.h"
#include "game/SortGame/Boosters/SortFieldTapSource.h"
#include "game/SortGame/Boosters/SortModeRestart.h"
#include "game/SortGame/Boosters/SortRestartSystem.h"
#include "game/SortGame/Boosters/SortSaver.h"
#include "game/SortGame/Boosters/SortScoreSystem.h"
#include "game/SortGame/Boosters/SortStagedProgressSystem.h"
#include "game/SortGame/Boosters/SortStepCountSystem.h"
#include "game/SortGame/Boosters/UndoSystem.h"
#include "game/SortGame/Boosters/UpdateSortStagesSavedDataCommand.h"
#include "game/SortGame/Boosters/Views/BoosterViewTemplateTypes.h"
#include "game/SortGame/ColorHint/ColorHintTemplateTypes.h"
#include "game/SortGame/ColorHint/ColorHintWindow.h"
#include "game/SortGame/Hud/SortGameWindowButtonsProvider.h"
#include "game/SortGame/Hud/SortHudTemplateTypes.h"
#include "game/SortGame/Settings/SortBottleAnimationsSettings.h"
#include "game/SortGame/Settings/SortBottleCapsSettings.h"
#include "game/SortGame/Settings/SortBottleSelectionSettings.h"
#include "game/SortGame/Settings/SortCubeAnimationsSettings.h"
#include "game/SortGame/Settings/SortGameFieldElementsContainer.h"
#include "game/SortGame/Settings/SortLayersProvider.h"
#include "game/SortGame/Skins/VantrelLevelSkinTargets.h"
#include "game/SortGame/SortAnyColorSystem.h"
#include "game/SortGame/SortLevelController.h"
#include "game/SortGame/SortLevelLoadingService.h"
#include "game/SortGame/SortLevelModel.h"
#include "game/SortGame/SortModeConfigs.h"
#include "game/SortGame/Install/SortModeParts.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Tutorials/SortTutorialsSaver.h"
#include "game/SortGame/Views/BottleGridCorners.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/BottleScoreLabels.h"
#include "game/SortGame/Views/SortBottleAnimations.h"
#include "game/SortGame/Views/SortCubeAnimation.h"
#include "game/SortGame/Views/SortInput.h"
#include "game/SortGame/Views/SortLevelModelCommands.h"
#include "game/SortGame/Views/SortSceneComponents.h"
#include "game/SortGame/Views/SortTemplateTypes.h"
#include "game/SortGame/Views/VantrelFactory.h"
#include "game/SortGame/Views/VantrelLevelField.h"

namespace Game {

namespace {

template <class T>
void BindProvider(engine::DiContainer& container) {
  container.Bind<Corvath::Core::Provider<T>, Corvath::Core::IProvider<T>, Corvath::Core::IRegistry<T>>()
      .template To<Corvath::Core::Provider<T>>()
      .AsSingle();
}

}  // namespace

void VantrelInstaller::InstallBindings() {
  engine::ComponentRegistry& registry = *Container().Resolve<engine::ComponentRegistry>();
  SortTemplateTypes::Register(registry);
  SortHudTemplateTypes::Register(registry);
  BoosterViewTemplateTypes::Register(registry);
  RegisterColorHintTemplates(registry);
  SortDebugToggles::Register(registry);
  SortLevelsOrderConfigDebug::Register(registry);
  DeclareVantrelSignals();
  BindSortSignalsToCommands();
  InstallVantrelBindings();
  InstallSortGameSettings();
}

// `SettingsWindowOpened` belongs here too, but the shell declares it already, as the pause window fires
// it on the home page; `RightBottleSelected` and `WrongBottleSelected` are the composition root's.
void VantrelInstaller::DeclareVantrelSignals() const {
  DeclareSignal<SortLevelViewUpdated>();
  DeclareSignal<AddedFreeColorHints>();
  DeclareSignal<SortLevelModelUpdated>();
  DeclareSignal<SortLevelViewReverted>();
  DeclareSignal<ResetSortLevelModel>();
  DeclareSignal<BottleCompleted>();
  DeclareSignal<AdditionalBottleUsed>();
  DeclareSignal<ColorHintReceived>();
  DeclareSignal<ColorHintOpened>();
  DeclareSignal<ColorHintReset>();
  DeclareSignal<SortUndoUsed>();
  DeclareSignal<SortStagesConfigsUpdated>();
}

// In the module's order; the stage and colour-hint chains are bound with their systems, in place.
void VantrelInstaller::BindSortSignalsToCommands() const {
  BindSignalToCommand<SortStagesConfigsUpdated>().To<UpdateSortStagesSavedDataCommand>();
  BindSignalToCommand<Flow::InitializeHome>().To<UpdateSortStagesSavedDataCommand>();
  BindSignalToCommand<ResetSortLevelModel>().To<ResetSortLevelModelCommand>();
  BindSignalToCommand<SortLevelViewUpdated>().To<UpdateSortLevelModelCommand>();
}

// In the module's order; each service still to come is bound in its place by its feature.
void VantrelInstaller::InstallVantrelBindings() const {
  BindLevelViews();
  BindBoosterBindings();
  BindLevelRules();
  BindSkinsAndModeParts();
}

// The level in play, its views, their animations and the level's loading.
void VantrelInstaller::BindLevelViews() const {
  engine::DiContainer& container = Container();
  // The level in play as the boosters act on it, and the pour events its selection raises.
  container.Bind<ISortLevelField>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<VantrelLevelField>(c.Resolve<ILevelViewProvider<VantrelLevel>>(),
                                                   c.Resolve<BottleSelection>(), c.Resolve<SortPourEvents>(),
                                                   engine::Lazy<SortBottleAnimations>(c),
                                                   c.Resolve<engine::SignalBus>());
      })
      .AsSingle();
  // What the shell and the ad breaks follow of the sort mode without knowing it.
  container.Bind<IModeRestart>().To<SortModeRestart>().AsSingle();
  container.Bind<IModeMoves>().To<ModeMoves<RightBottleSelected>>().AsSingle();
  container.Bind<SortPourEvents>().AsSingle();
  BindProvider<SortInput>(container);
  container.Bind<ILevelViewProvider<VantrelLevel>, ILevelViewFinder<VantrelLevel>>()
      .To<LevelViewProvider<VantrelLevel>>()
      .AsSingle();
  container.Bind<ISortLevelCorners>().To<BottleGridCorners>().AsSingle();
  container.Bind<BottleSelection>().AsSingle();
  container.Bind<SortCubeAnimation>().AsSingle();
  container.Bind<IBottleScoreLabels>().To<BottleScoreLabels>().AsSingle();
  container.Bind<SortBottleAnimations, ISortWinScoreShow>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortBottleAnimations>(c.Resolve<SortBottleAnimationsSettings>(),
                                                      c.Resolve<SortScoreSystem>(),
                                                      c.TryResolve<IBottleScoreLabels>());
      })
      .AsSingle();
  container.Bind<SortLevelLoadingService, ISortLevelLoadingService>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortLevelLoadingService>(c.Resolve<SortModeConfigs>());
      })
      .AsSingle();
  container.Bind<IVantrelFactory>().To<VantrelFactory>().AsSingle();
}

// After the boosters: the state history and its controller, the score, the HUD buttons, the counters, the
// any-colour rule and the hints.
void VantrelInstaller::BindLevelRules() const {
  engine::DiContainer& container = Container();
  container.Bind<SortLevelModel>().AsSingle();
  container.Bind<SortLevelController>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortLevelController>(c.Resolve<SortLevelModel>(), c.Resolve<ILevelProvider>(),
                                                     c.Resolve<IChallengesLevelProvider>());
      })
      .AsSingle();
  BindScoreAndReminder();
  container
      .Bind<SortGameWindowButtons, Corvath::Core::IProvider<SortGameWindowButtonsProvider>,
            Corvath::Core::IRegistry<SortGameWindowButtonsProvider>, ISortGameWindowButtonsProvider>()
      .To<SortGameWindowButtons>()
      .AsSingle();
  BindLevelCounters();
  container.Bind<SortAnyColorSystem, ISortAnyColorSystem>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortAnyColorSystem>(c.Resolve<IChallengesLevelProvider>());
      })
      .AsSingle();
  container.BindInterfacesAndSelfTo<SortAnyColorRuleUpdater, engine::IInitializable>().AsSingle().NonLazy();
  BindHintBindings();
}

// The sort skins, the level loop's parts of the mode and its scene's components.
void VantrelInstaller::BindSkinsAndModeParts() const {
  engine::DiContainer& container = Container();
  container.Bind<Shop::ISortCubesSkinsProvider>().To<Shop::SortCubesSkinsProvider>().AsSingle();
  container.Bind<Shop::ISortBottleSkinProvider>().To<Shop::SortBottleSkinProvider>().AsSingle();
  container.Bind<Shop::ISortBottleCapSkinProvider>().To<Shop::SortBottleCapSkinProvider>().AsSingle();
  container.Bind<Shop::ISortSkinTargets>().To<Shop::VantrelLevelSkinTargets>().AsSingle();
  container.BindInterfacesTo<Shop::SortGameSkinsApplier, Shop::IGameSkinsApplier, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  BindModeParts(container);
  container.Bind<Flow::IGameSceneComponents>().To<SortSceneComponents>().AsSingle();
}

// The undo, the extra bottles, the restart and the in-progress save, in the module's order. The systems
// that follow signals from start-up on are made with the container.
void VantrelInstaller::BindBoosterBindings() const {
  engine::DiContainer& container = Container();
  container.Bind<UndoSystem, IUndoSystem, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<UndoSystem>(UndoSystemParts{
            c.Resolve<SortModeConfigs>(), c.Resolve<ISortLevelField>(), c.Resolve<SortLevelModel>(),
            c.Resolve<SortLevelController>(), c.Resolve<ILevelProvider>(), c.Resolve<IChallengesLevelProvider>(),
            c.Resolve<engine::SignalBus>(), c.TryResolve<Corvath::Ads::IAdvertiser>()});
      })
      .AsSingle()
      .NonLazy();
  container.Bind<AdditionalBottleSystem, IAdditionalBottleSystem, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<AdditionalBottleSystem>(AdditionalBottleSystemParts{
            c.Resolve<SortModeConfigs>(), c.Resolve<IAdditionalBottleCapability>(), c.Resolve<ISortLevelField>(),
            c.Resolve<SortLevelModel>(), c.Resolve<SortLevelController>(), c.Resolve<IChallengesLevelProvider>(),
            c.Resolve<engine::SignalBus>(), c.TryResolve<Corvath::Ads::IAdvertiser>()});
      })
      .AsSingle()
      .NonLazy();
  container.Bind<IRestartSystem, SortRestartSystem>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortRestartSystem>(c.Resolve<ISortLevelField>(), c.Resolve<SortLevelController>(),
                                                   c.Resolve<IChallengesLevelProvider>(),
                                                   c.Resolve<engine::SignalBus>());
      })
      .AsSingle();
  container.Bind<SortSaver, Corvath::Saves::ISaveable, engine::IInitializable>().To<SortSaver>().AsSingle().NonLazy();
}

// The score and the idle reminder, in the module's order.
void VantrelInstaller::BindScoreAndReminder() const {
  engine::DiContainer& container = Container();
  container.Bind<SortScoreSystem, IModeLevelPoints, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortScoreSystem>(c.Resolve<MordaneConfigs>(), c.Resolve<RankSaver>(),
                                                 c.Resolve<ILevelProvider>(), c.Resolve<ISortLevelField>(),
                                                 c.Resolve<IChallengesLevelProvider>(), c.Resolve<engine::SignalBus>());
      })
      .AsSingle()
      .NonLazy();
  container.Bind<SortAFKReminder, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortAFKReminder>(c.Resolve<AFKReminderSettings>(), c.Resolve<ILevelProvider>(),
                                                 c.Resolve<IAdditionalBottleSystem>(), c.Resolve<SortPourEvents>(),
                                                 c.Resolve<IChallengesLevelProvider>(), c.Resolve<engine::SignalBus>());
      })
      .AsSingle()
      .NonLazy();
  container.Bind<SortFieldTapSource>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortFieldTapSource>(c.Resolve<VelloricGames::Input::IInputProvider>(),
                                                    c.Resolve<SortPourEvents>());
      })
      .AsSingle()
      .NonLazy();
}

// The step count, the stage goals with their saver, the sort tutorials' saver and cube hiding, in the
// module's order; the stage goals are the sort mode's in the shell's staged progress.
void VantrelInstaller::BindLevelCounters() const {
  engine::DiContainer& container = Container();
  container.Bind<SortStepCountSystem, IStepCountSystem, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortStepCountSystem>(c.Resolve<SortPourEvents>(), c.Resolve<IChallengesLevelProvider>(),
                                                     c.Resolve<engine::SignalBus>());
      })
      .AsSingle()
      .NonLazy();
  container.Bind<SortStagedProgressSystem, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        auto stages = std::make_shared<SortStagedProgressSystem>(
            c.Resolve<SortStageProgressSaver>(), c.Resolve<MordaneConfigs>(), c.Resolve<ILevelProvider>(),
            c.Resolve<IChallengesLevelProvider>(), c.Resolve<engine::SignalBus>());
        c.Resolve<StagedProgressSystems>()->Register(GameMode::Sort, stages);
        return stages;
      })
      .AsSingle()
      .NonLazy();
  container.Bind<SortStageProgressSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortStageProgressSaver>(c.Resolve<Corvath::Saves::SaveableServices>(),
                                                        c.Resolve<LevelProvider>(), c.Resolve<MordaneConfigs>());
      })
      .AsSingle()
      .NonLazy();
  // Made at start so that its record is enrolled before the save is applied.
  container.BindInterfacesAndSelfTo<SortTutorialsSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.Bind<ICubeHidingSystem, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<CubeHidingSystem>(c.Resolve<ISortLevelField>(), c.Resolve<SortPourEvents>(),
                                                  c.Resolve<IChallengesLevelProvider>(),
                                                  c.Resolve<engine::SignalBus>());
      })
      .AsSingle()
      .NonLazy();
}

// After the any-colour rule: the extra-bottle part counter and the colour hints.
void VantrelInstaller::BindHintBindings() const {
  engine::DiContainer& container = Container();
  container.Bind<AdditionalBottleCapability, IAdditionalBottleCapability, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<AdditionalBottleCapability>(c.Resolve<SortModeConfigs>(), c.Resolve<SortLevelModel>(),
                                                            c.Resolve<engine::SignalBus>());
      })
      .AsSingle()
      .NonLazy();
  container.Bind<ColorHintSystem, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<ColorHintSystem>(ColorHintSystemParts{
            c.Resolve<SortModeConfigs>(), c.Resolve<ISortLevelField>(), c.Resolve<ILevelProvider>(),
            c.Resolve<IChallengesLevelProvider>(), c.Resolve<ITimeAttackLevelProvider>(),
            c.Resolve<engine::SignalBus>(), c.TryResolve<Corvath::Ads::IAdvertiser>(), c.TryResolve<IChallengeModeLevel>(), c.TryResolve<IChallengeClock>()});
      })
      .AsSingle()
      .NonLazy();
  BindSignalToCommand<ColorHintOpened>().To<WindowCreationWrapper<ColorHintWindow>>();
}

// The level loop reaches the sort level's windows, finder and restart through these.
void VantrelInstaller::BindModeParts(engine::DiContainer& container) {
  container.Bind<SortModeParts>()
      .FromMethod([](engine::DiContainer& c) {
        auto parts = std::make_shared<SortModeParts>(c.Resolve<ILevelViewFinder<VantrelLevel>>(),
                                                     c.ResolveAll<IRestartSystem>());
        c.Resolve<ModeLevelParts>()->Register(GameMode::Sort, parts);
        return parts;
      })
      .AsSingle()
      .NonLazy();
}

void VantrelInstaller::InstallSortGameSettings() const {
  using Corvath::Commands::BinderExtensions;
  engine::DiContainer& container = Container();
  BinderExtensions::FromResourceSettings<SortLayersProvider>(container, "Settings/Sort");
  BinderExtensions::FromResourceSettings<SortCubeAnimationsSettings>(container, "Settings/Sort");
  BinderExtensions::FromResourceSettings<SortGameFieldElementsContainer>(container, "Settings/Sort");
  BinderExtensions::FromResourceSettings<SortBottleAnimationsSettings>(container, "Settings/Sort");
  BinderExtensions::FromResourceSettings<SortBottleSelectionSettings>(container, "Settings/Sort");
  BinderExtensions::FromResourceSettings<SortBottleCapsSettings>(container, "Settings/Sort");
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::VantrelInstaller, 390)
