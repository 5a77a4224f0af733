/*
 * Wires the shapes mode into the dependency container: its signals, settings, services and block
 * skins. InstallBindings runs the four steps in order, and settings and services are passed on to
 * ShapesBindings. The skins are tied to the level flow through a signal, so no code here calls the
 * skin command directly.
 */
#include "game/ShapesGame/BlockShapesInstaller.h"

#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Shared/ShellSignals.h"
#include "game/ShapesGame/ShapesBindings.h"
#include "game/ShapesGame/ShapesSignals.h"
#include "game/Shop/Flow/UpdateLevelSkinsCommand.h"
#include "game/Shop/Skins/GameSkinsProviders.h"
#include "game/Shop/Skins/ShapesGameSkinsApplier.h"
#include "game/Shop/Skins/ShapesSkinTargets.h"

namespace Game::Shapes {

void BlockShapesInstaller::InstallBindings() {
  // Signals come first, so that GatheredFigureInstantiated is already declared when BindSkins ties
  // a command to it.
  DeclareSignals();
  BindSettings();
  BindServices();
  BindSkins();
}

// Declared here as well as by the shell where both fire them; declaring again keeps the one channel.
void BlockShapesInstaller::DeclareSignals() const {
  DeclareSignal<GatheredFigureInstantiated>();
  DeclareSignal<FigurePartIsPutInHole>();
  DeclareSignal<FigurePartDeselectionDone>();
  DeclareSignal<NewBestScore>().OptionalSubscriber();
  DeclareSignal<LevelCreated>();
  DeclareSignal<Flow::SwitchOffSaves>();
  DeclareSignal<Flow::SwitchOnSaves>();
  DeclareSignal<Flow::SetContinueLevelTypeInStatistics>();
  DeclareSignal<Remind>();
  DeclareSignal<StopRemind>();
  DeclareSignal<HideHintCubes>();
  DeclareSignal<CameraPositionTweaked>();
  DeclareSignal<ShapesHintUsed>();
  DeclareSignal<MordaneStagesConfigsUpdated>();
}

void BlockShapesInstaller::BindSettings() const { ShapesBindings::BindSettings(Container()); }

void BlockShapesInstaller::BindServices() const { ShapesBindings::BindServices(Container()); }

// The block skin dresses the pieces as soon as the level's figure exists.
void BlockShapesInstaller::BindSkins() {
  engine::DiContainer& container = Container();
  container.Bind<Shop::IShapesBlocksSkinsProvider>().To<Shop::ShapesBlocksSkinsProvider>().AsSingle();
  container.Bind<Shop::IShapesSkinTargets>().To<Shop::LevelAreaShapesSkinTargets>().AsSingle();
  // One applier stands behind both interfaces, and NonLazy has it built without waiting for a
  // first request.
  container.BindInterfacesTo<Shop::ShapesGameSkinsApplier, Shop::IGameSkinsApplier, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  // Tied to the signal rather than to the level start, because the skins need pieces to dress.
  BindSignalToCommand<GatheredFigureInstantiated>().To<Shop::UpdateLevelSkinsCommand>();
}

}  // namespace Game::Shapes

// Placed outside the namespace, hence the installer's full name.
MORDANE_AUTO_INSTALLED_MODULE(Game::Shapes::BlockShapesInstaller, 410)
