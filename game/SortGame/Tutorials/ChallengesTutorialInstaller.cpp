#include "game/SortGame/Tutorials/ChallengesTutorialInstaller.h"

#include "engine/objects/GameObject.h"
#include "framework/Game/Flow/GameScenes.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/SortGame/Tutorials/ChallengeLevelLimits.h"
#include "game/SortGame/Tutorials/ChallengeTutorialSignals.h"
#include "game/SortGame/Tutorials/ChallengeTutorials.h"
#include "game/SortGame/Tutorials/ChallengesTutorial.h"
#include "game/SortGame/Tutorials/TryShowOpenFirstChallengeTutorialCommand.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace Game {
namespace {

// Both game scenes carry the explanation of a challenge level's limit.
class ChallengesTutorialSceneComponents final : public Flow::IGameSceneComponents {
 public:
  void AddTo(engine::GameObject& sceneRoot) override {
    Corvath::Core::AddInjectedComponent<ChallengesTutorial>(
        engine::GameObject::Create("ChallengesTutorial", &sceneRoot.GetTransform()));
  }
};

}  // namespace

void ChallengesTutorialInstaller::InstallBindings() {
  engine::DiContainer& container = Container();
  DeclareSignal<ChallengeLevelTutorialStarted>().OptionalSubscriber();
  DeclareSignal<ChallengeLevelTutorialEnded>().OptionalSubscriber();
  DeclareSignal<ChallengesPageTutorialStarted>().OptionalSubscriber();
  DeclareSignal<ChallengesPageTutorialEnded>().OptionalSubscriber();
  container.BindInterfacesAndSelfTo<ChallengeLevelTutorialLoader, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<IChallengeLevelTutorial>().To<FirstChallengeTutorial>().AsSingle();
  container.Bind<IOpenFirstChallengeTutorial>().To<OpenFirstChallengeTutorial>().AsSingle();
  // What the limit explanations read of the sort level in play.
  container.Bind<IChallengeLevelLimits>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<VantrelChallengeLevelLimits>(c.Resolve<ILevelViewProvider<VantrelLevel>>());
      })
      .AsSingle();
  container.Bind<Flow::IGameSceneComponents>().To<ChallengesTutorialSceneComponents>().AsSingle();
  // The challenges module declares the page's signal and installs after the tutorials; a game without it
  // has no page to follow.
  BindSignalToCommand<ChallengesScreenOpened>().WhenDeclared().To<TryShowOpenFirstChallengeTutorialCommand>();
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::ChallengesTutorialInstaller, 230)
