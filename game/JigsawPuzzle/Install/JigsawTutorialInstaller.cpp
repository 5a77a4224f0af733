/*
 * Installs the rules of the jigsaw tutorial: it registers the templates, declares the two gift box
 * tutorial signals and binds one JigsawTutorialRules built from nine services of the container.
 */
#include "game/JigsawPuzzle/Install/JigsawTutorialInstaller.h"

#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialRules.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialSignals.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialTemplateTypes.h"

namespace Game {
namespace {

std::shared_ptr<JigsawTutorialRules> MakeJigsawTutorialRules(engine::DiContainer& c) {
  // Filled by position, so the order here follows the fields of Parts. JigsawTutorialStatus,
  // JigsawSaver and the chip provider are bound by JigsawPuzzleInstaller.
  return std::make_shared<JigsawTutorialRules>(JigsawTutorialRules::Parts{
      c.Resolve<engine::SignalBus>(), c.Resolve<MordaneConfigs>(), c.Resolve<JigsawTutorialStatus>(),
      c.Resolve<JigsawSaver>(), c.Resolve<IJigsawPuzzleChipProvider>(), c.Resolve<IRankSystem>(),
      c.Resolve<ILevelProvider>(), c.Resolve<IChallengesLevelProvider>(), c.Resolve<ITimeAttackLevelProvider>()});
}

}  // namespace

void JigsawTutorialInstaller::InstallBindings() {
  engine::DiContainer& container = Container();
  RegisterJigsawTutorialTemplates(*container.Resolve<engine::ComponentRegistry>());
  DeclareSignal<GiftBoxJigsawTutorialStarted>().OptionalSubscriber();
  DeclareSignal<GiftBoxJigsawTutorialEnded>().OptionalSubscriber();
  // Those who ask for IGreenGiftBoxJigsawTutorial get the same rules object as those who ask for
  // the class.
  container.Bind<JigsawTutorialRules, IGreenGiftBoxJigsawTutorial>().FromMethod(MakeJigsawTutorialRules).AsSingle();
}

}  // namespace Game

// After the shapes tutorials and before the challenges' in the module order.
MORDANE_AUTO_INSTALLED_MODULE(Game::JigsawTutorialInstaller, 220)
