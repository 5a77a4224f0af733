/*
 * Registers the sort game's signals, its reset command, its services and its settings with the
 * dependency container. InstallBindings runs the four steps in turn. The services built by factory
 * methods look up their constructor arguments in the container, among them the level providers and
 * SortModeConfigs, which are not bound here and must be present by the time a service is first
 * resolved. The macro at the end registers the installer as an auto-installed module.
 */
#include "game/SortGame/VantrelInstaller.h"

#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/ShellSignals.h"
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
#include "game/SortGame/SortSignals.h"

namespace Game {

// Signals come first, because the second step ties a command to ResetSortLevelModel, which the
// first step declares.
void VantrelInstaller::InstallBindings() {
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
  // Firing the signal is enough to run the command, so the code that fires it needs no reference
  // to the command.
  BindSignalToCommand<ResetSortLevelModel>().To<ResetSortLevelModelCommand>();
}

// In the module's order; each service still to come is bound in its place by its feature.
void VantrelInstaller::InstallVantrelBindings() const {
  engine::DiContainer& container = Container();
  // Both contracts share one single binding, so asking for the class or for the interface gives
  // the same service.
  container.Bind<SortLevelLoadingService, ISortLevelLoadingService>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortLevelLoadingService>(c.Resolve<SortModeConfigs>());
      })
      .AsSingle();
  // Single, because the controller below resolves it too: with an instance per request, the
  // controller would change a model that nobody else sees.
  container.Bind<SortLevelModel>().AsSingle();
  container.Bind<SortLevelController>()
      .FromMethod([](engine::DiContainer& c) {
        // The arguments are resolved when the factory runs, not while installing, so the providers
        // may be bound after this line.
        return std::make_shared<SortLevelController>(c.Resolve<SortLevelModel>(), c.Resolve<ILevelProvider>(),
                                                     c.Resolve<IChallengesLevelProvider>());
      })
      .AsSingle();
  // Bound by its interface alone, so users must ask for ISortAnyColorSystem and not for the class.
  container.Bind<ISortAnyColorSystem>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<SortAnyColorSystem>(c.Resolve<IChallengesLevelProvider>());
      })
      .AsSingle();
  container.Bind<Flow::IGameSceneComponents>().To<SortSceneComponents>().AsSingle();
}

void VantrelInstaller::InstallSortGameSettings() const {
  using Corvath::Commands::BinderExtensions;
  engine::DiContainer& container = Container();
  // The settings share one resource path, so it is the type argument that tells them apart. A new
  // settings type needs its own line here.
  BinderExtensions::FromResourceSettings<SortLayersProvider>(container, "Settings/Sort");
  BinderExtensions::FromResourceSettings<SortCubeAnimationsSettings>(container, "Settings/Sort");
  BinderExtensions::FromResourceSettings<SortGameFieldElementsContainer>(container, "Settings/Sort");
  BinderExtensions::FromResourceSettings<SortBottleAnimationsSettings>(container, "Settings/Sort");
  BinderExtensions::FromResourceSettings<SortBottleSelectionSettings>(container, "Settings/Sort");
  BinderExtensions::FromResourceSettings<SortBottleCapsSettings>(container, "Settings/Sort");
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::VantrelInstaller, 390)
