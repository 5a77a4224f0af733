/*
 * Wires the time-attack tutorial into the container: template types, signals, loader and the
 * first-level tutorial behind its interface. The types are registered before anything is bound,
 * and both signals may be fired with nobody listening.
 */
#include "game/SortGame/Tutorials/TimeAttackTutorialInstaller.h"

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/SortGame/Tutorials/TimeAttackTutorialSignals.h"
#include "game/SortGame/Tutorials/TimeAttackTutorialTemplateTypes.h"
#include "game/SortGame/Tutorials/TimeAttackTutorials.h"

namespace Game {

void TimeAttackTutorialInstaller::InstallBindings() {
  engine::DiContainer& container = Container();
  TimeAttackTutorialTemplateTypes::Register(*container.Resolve<engine::ComponentRegistry>());
  DeclareSignal<TimeAttackTutorialStarted>().OptionalSubscriber();
  DeclareSignal<TimeAttackTutorialEnded>().OptionalSubscriber();
  // Built at once rather than on first request, since the loader has to be there before a level
  // starts.
  container.BindInterfacesAndSelfTo<TimeAttackLevelTutorialLoader, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<ITimeAttackLevelTutorial>().To<FirstTimeAttackLevelTutorial>().AsSingle();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::TimeAttackTutorialInstaller, 150)
