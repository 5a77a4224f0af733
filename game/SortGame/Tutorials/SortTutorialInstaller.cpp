/*
 * Wires the sort tutorials into the container: their signals, the two level tutorials, the
 * extra-bottle hint and the field they all can read. Template types are registered here too,
 * including those of the challenge tutorials. Both loaders are created eagerly, as nothing else
 * has to ask for them.
 */
#include "game/SortGame/Tutorials/SortTutorialInstaller.h"

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/SortGame/Tutorials/SortTutorialSignals.h"
#include "game/SortGame/Tutorials/SortTutorialTemplateTypes.h"
#include "game/SortGame/Tutorials/SortTutorials.h"
#include "game/SortGame/Tutorials/VantrelTutorialField.h"

namespace Game {

void SortTutorialInstaller::InstallBindings() {
  engine::DiContainer& container = Container();
  SortTutorialTemplateTypes::Register(*container.Resolve<engine::ComponentRegistry>());
  DeclareSignal<SortTutorialStarted>().OptionalSubscriber();
  DeclareSignal<SortTutorialEnded>().OptionalSubscriber();
  DeclareSignal<AdditionalFlaskTutorialSignal>().OptionalSubscriber();
  container.BindInterfacesAndSelfTo<SortLevelTutorialLoader, engine::IInitializable>().AsSingle().NonLazy();
  // Both level tutorials share one interface, so a further level's tutorial is added as another
  // binding of it.
  container.Bind<ISortLevelTutorial>().To<FirstSortTutorial>().AsSingle();
  container.Bind<ISortLevelTutorial>().To<SecondSortLevelTutorial>().AsSingle();
  container.BindInterfacesAndSelfTo<AdditionalFlaskTutorialLoader, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<IAdditionalFlaskTutorial>().To<AdditionalFlaskTutorial>().AsSingle();
  // The windows' view of the level in play.
  container.Bind<ISortTutorialField>()
      .FromMethod([](engine::DiContainer& c) {
        // The lookups sit in the lambda so that they run when the field is built, not while
        // bindings are being installed.
        return std::make_shared<VantrelTutorialField>(c.Resolve<ILevelViewProvider<VantrelLevel>>(),
                                                      c.Resolve<BottleSelection>());
      })
      .AsSingle();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::SortTutorialInstaller, 180)
