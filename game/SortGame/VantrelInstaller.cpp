#include "game/SortGame/VantrelInstaller.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shop/Skins/GameSkinsProviders.h"
#include "game/Shop/Skins/SortGameSkinsApplier.h"
#include "game/Shop/Skins/VantrelLevelSkinTargets.h"
#include "game/SortGame/Settings/SortBottleAnimationsSettings.h"
#include "game/SortGame/Settings/SortBottleCapsSettings.h"
#include "game/SortGame/Settings/SortBottleSelectionSettings.h"
#include "game/SortGame/Settings/SortCubeAnimationsSettings.h"
#include "game/SortGame/Settings/SortGameFieldElementsContainer.h"
#include "game/SortGame/Settings/SortLayersProvider.h"
#include "game/SortGame/SortAnyColorSystem.h"
#include "game/SortGame/SortLevelController.h"
#include "game/SortGame/SortLevelLoadingService.h"
#include "game/SortGame/SortLevelModel.h"
#include "game/SortGame/SortLevelModelCommands.h"
#include "game/SortGame/SortModeConfigs.h"
#include "game/SortGame/SortSceneComponents.h"
#include "game/SortGame/SortModeParts.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Hud/SortGameWindowButtonsProvider.h"
#include "game/SortGame/Hud/SortHudTemplateTypes.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/SortCubeAnimation.h"
#include "game/SortGame/Views/SortInput.h"
#include "game/SortGame/Views/SortTemplateTypes.h"
#include "game/SortGame/Views/VantrelFactory.h"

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
  BindSignalToCommand<ResetSortLevelModel>().To<ResetSortLevelModelCommand>();
  BindSignalToCommand<SortLevelViewUpdated>().To<UpdateSortLevelModelCommand>();
}

// In the module's order; each service still to come is bound in its place by its feature.
void VantrelInstaller::InstallVantrelBindings() const {
  engine::DiContainer& container = Container();
  BindProvider<SortInput>(container);
  container.Bind<ILevelViewProvider<VantrelLevel>, ILevelViewFinder<VantrelLevel>>()
      .To<LevelViewProvider<VantrelLevel>>()
      .AsSingle();
  container.Bind<BottleSelection>().AsSingle();
  container.Bind<SortCubeAnimation>().AsSingle();
  // SortBottleAnimations: the added bottles' growth and the win's score texts come with the boosters.
  container.Bind<SortLevelLoadingService, ISortLevelLoadingService>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortLevelLoadingService>(c.Resolve<SortModeConfigs>());
      })
      .AsSingle();
  container.Bind<IVantrelFactory>().To<VantrelFactory>().AsSingle();
  // UndoSystem, AdditionalBottleSystem, IRestartSystem (SortRestartSystem), SortSaver: the boosters' place.
  container.Bind<SortLevelModel>().AsSingle();
  container.Bind<SortLevelController>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortLevelController>(c.Resolve<SortLevelModel>(), c.Resolve<ILevelProvider>(),
                                                     c.Resolve<IChallengesLevelProvider>());
      })
      .AsSingle();
  // SortScoreSystem, SortAFKReminder: the boosters' place.
  container.Bind<SortGameWindowButtons, Corvath::Core::IProvider<SortGameWindowButtonsProvider>,
                 Corvath::Core::IRegistry<SortGameWindowButtonsProvider>, ISortGameWindowButtonsProvider>()
      .To<SortGameWindowButtons>()
      .AsSingle();
  // SortStepCountSystem, SortStagedProgressSystem, SortStageProgressSaver, SortTutorialsSaver,
  // CubeHidingSystem: the boosters' and the sort tutorials' place.
  container.Bind<SortAnyColorSystem, ISortAnyColorSystem>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortAnyColorSystem>(c.Resolve<IChallengesLevelProvider>());
      })
      .AsSingle();
  container.BindInterfacesAndSelfTo<SortAnyColorRuleUpdater, engine::IInitializable>().AsSingle().NonLazy();
  // AdditionalBottleCapability, ColorHintSystem: the boosters' place.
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
