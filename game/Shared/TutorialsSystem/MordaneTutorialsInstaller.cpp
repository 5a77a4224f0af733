/*
 * Connects the home-screen tutorials to the container and the signal bus. Firing
 * ShowHomePageTutorial runs ShowHomePageTutorialCommand, which activates the IHomePageTutorial
 * bound here. The tutorials are single instances, so whoever resolves one of the interfaces shares
 * its state.
 */
#include "game/Shared/TutorialsSystem/MordaneTutorialsInstaller.h"

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/HomeTutorials.h"
#include "game/Shared/TutorialsSystem/MordaneTutorialsDataSaver.h"
#include "game/Shared/TutorialsSystem/TutorialCommands.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/Shared/TutorialsSystem/TutorialTemplateTypes.h"

namespace Game {

void MordaneTutorialsInstaller::InstallBindings() {
  engine::DiContainer& container = Container();
  RegisterTutorialTemplateTypes(*container.Resolve<engine::ComponentRegistry>());
  // An optional subscriber means that firing is fine while nobody listens, so the tutorials do not
  // depend on a listener being there.
  DeclareSignal<GameStartTutorialStarted>().OptionalSubscriber();
  DeclareSignal<GameStartTutorialEnded>().OptionalSubscriber();
  DeclareSignal<HomePageTutorialStarted>().OptionalSubscriber();
  DeclareSignal<HomePageTutorialEnded>().OptionalSubscriber();
  // Not optional, unlike its neighbours: the command bound at the end of this method is its
  // receiver.
  DeclareSignal<ShowHomePageTutorial>();
  // Fired by the pause window; the sort mode declares it too.
  DeclareSignal<SettingsWindowOpened>().OptionalSubscriber();
  container.Bind<IGameStartTutorial>().To<GameStartTutorial>().AsSingle();
  container.Bind<IHomePageTutorial>().To<HomePageTutorial>().AsSingle();
  // Made at start so that it is enrolled before the save is applied.
  container
      .BindInterfacesAndSelfTo<MordaneTutorialsDataSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  BindSignalToCommand<ShowHomePageTutorial>().To<ShowHomePageTutorialCommand>();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::MordaneTutorialsInstaller, 190)
