#include "game/ShapesGame/Install/BlockShapesInstaller.h"

#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/ShapesGame/Skins/ShapesGameSkinsApplier.h"
#include "game/ShapesGame/Skins/ShapesSkinTargets.h"
#include "game/Shared/ShellSignals.h"
#include "game/ShapesGame/Install/ShapesBindings.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/Stages/UpdateMordaneStagesSavedDataCommand.h"
#include "game/Shop/Flow/UpdateLevelSkinsCommand.h"
#include "game/Shop/Skins/GameSkinsProviders.h"

namespace Game::Shapes {

void BlockShapesInstaller::InstallBindings() {
  DeclareSignals();
  BindSequences();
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

// The shapes stage goals follow the configured step at every start, whichever mode the player is in.
void BlockShapesInstaller::BindSequences() {
  BindSignalToCommand<Flow::InitializeHome>().To<UpdateMordaneStagesSavedDataCommand>();
  BindSignalToCommand<MordaneStagesConfigsUpdated>().To<UpdateMordaneStagesSavedDataCommand>();
}

void BlockShapesInstaller::BindSettings() const { ShapesBindings::BindSettings(Container()); }

void BlockShapesInstaller::BindServices() const {
  ShapesBindings::BindServices(Container());
  ShapesBindings::BindLevelCounters(Container());
}

// The block skin dresses the pieces as soon as the level's figure exists.
void BlockShapesInstaller::BindSkins() {
  engine::DiContainer& container = Container();
  container.Bind<Shop::IShapesBlocksSkinsProvider>().To<Shop::ShapesBlocksSkinsProvider>().AsSingle();
  container.Bind<Shop::IShapesSkinTargets>().To<Shop::LevelAreaShapesSkinTargets>().AsSingle();
  container.BindInterfacesTo<Shop::ShapesGameSkinsApplier, Shop::IGameSkinsApplier, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  BindSignalToCommand<GatheredFigureInstantiated>().To<Shop::UpdateLevelSkinsCommand>();
}

}  // namespace Game::Shapes

MORDANE_AUTO_INSTALLED_MODULE(Game::Shapes::BlockShapesInstaller, 410)
