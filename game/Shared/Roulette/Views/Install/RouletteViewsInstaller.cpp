/*
 * Connects the roulette's views to the container and to the signals that drive them.
 * InstallBindings registers the view templates and binds the window state, tutorial and placement
 * detector as single instances shared by whoever resolves them. It then maps two signals to
 * commands, so whoever fires them needs no knowledge of the window or the tutorial.
 */
#include "game/Shared/Roulette/Views/Install/RouletteViewsInstaller.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/Scripts/Context/BindProvider.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/Roulette/Views/OpenRouletteButton.h"
#include "game/Shared/Roulette/Views/OpenRouletteButtonPlacementDetector.h"
#include "game/Shared/Roulette/Views/RouletteTutorial.h"
#include "game/Shared/Roulette/Views/RouletteViewTemplateTypes.h"
#include "game/Shared/Roulette/Views/RouletteWindow.h"
#include "game/Shared/Roulette/Views/RouletteWindowState.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> RouletteViewsInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void RouletteViewsInstaller::InstallBindings() {
  RegisterRouletteViewTemplates(*Container().Resolve<engine::ComponentRegistry>());
  engine::DiContainer& container = Container();
  container.Bind<IRouletteWindowState>().To<RouletteWindowState>().AsSingle();
  // Bound under the interface and the class itself, so both lead to the same tutorial instance.
  container.BindInterfacesAndSelfTo<RouletteTutorial, IRouletteTutorial>().AsSingle();
  container.Bind<OpenRouletteButtonPlacementDetector>().AsSingle();
  Corvath::Core::BindProvider<OpenRouletteButton>(container);
  BindSignalToCommand<OpenRouletteWindow>().To<GlobalWindowCreationWrapper<RouletteWindow>>();
  BindSignalToCommand<RouletteUnlocked>().To<StartRouletteTutorialCommand>();
}

}  // namespace Game

// Stands outside the namespace, hence the qualified class name.
MORDANE_AUTO_INSTALLED_MODULE(Game::RouletteViewsInstaller, 405)
