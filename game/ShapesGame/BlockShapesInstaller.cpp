#include "game/ShapesGame/BlockShapesInstaller.h"

#include "engine/di/IInitializable.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/world/MaterialStore.h"
#include "engine/world/WorldTemplateTypes.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "game/Shared/ShellSignals.h"
#include "game/ShapesGame/Animation/EffectsProvider.h"
#include "game/ShapesGame/Animation/FigureAnimation.h"
#include "game/ShapesGame/Animation/FigureScaler.h"
#include "game/ShapesGame/Animation/FigureShining.h"
#include "game/ShapesGame/Animation/SequencesHolder.h"
#include "game/ShapesGame/Field/FieldStateProvider.h"
#include "game/ShapesGame/Level/CubeGenerator.h"
#include "game/ShapesGame/Level/GatheredFigureSetup.h"
#include "game/ShapesGame/Level/GatheredFiguresCache.h"
#include "game/ShapesGame/Level/HintGenerator.h"
#include "game/ShapesGame/Level/MordaneFactory.h"
#include "game/ShapesGame/SetContinueLevelStartTypeInStatistic.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"
#include "game/ShapesGame/Settings/GatheredFigureElementsContainer.h"
#include "game/ShapesGame/Settings/MaterialsSettingsData.h"
#include "game/ShapesGame/Settings/MordaneFigureSnapSettings.h"
#include "game/ShapesGame/Settings/MordaneLayersProvider.h"
#include "game/ShapesGame/ShapesSignals.h"
#include "game/ShapesGame/ShapesTemplateTypes.h"

namespace Game::Shapes {

void BlockShapesInstaller::InstallBindings() {
  DeclareSignals();
  BindSettings();
  BindServices();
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

void BlockShapesInstaller::BindSettings() const {
  using Corvath::Commands::BinderExtensions;
  engine::DiContainer& container = Container();
  BinderExtensions::FromResourceSettings<AnimationsSettingsData>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<MaterialsSettingsData>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<MordaneLayersProvider>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<MordaneFigureSnapSettings>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<GatheredFigureElementsContainer>(container, "LevelGeneration/Mordane");
}

void BlockShapesInstaller::BindServices() const {
  engine::DiContainer& container = Container();
  // The level templates' world parts, drawn with materials shared by path.
  auto materials = std::make_shared<engine::MaterialStore>(*container.Resolve<engine::ResourceStore>());
  container.Bind<engine::MaterialStore>().FromInstance(materials);
  engine::ComponentRegistry& registry = *container.Resolve<engine::ComponentRegistry>();
  engine::WorldTemplateTypes::Register(registry, *materials);
  ShapesTemplateTypes::Register(registry);

  container.BindInterfacesAndSelfTo<SetContinueLevelStartTypeInStatistic, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<FigureAnimation>().AsSingle();
  container.Bind<FieldStateProvider>().AsSingle();
  container.Bind<FigureShining>().AsSingle();
  container.Bind<SequencesHolder>().AsSingle();
  container.Bind<IEffectsProvider>().To<EffectsProvider>().AsSingle();
  container.Bind<FigureScaler>().AsSingle();
  container.BindInterfacesAndSelfTo<MordaneFactory, IMordaneFactory>().AsSingle();
  container.BindInterfacesAndSelfTo<GatheredFiguresCache, IGatheredFigureCache>().AsSingle();
  container.Bind<GatheredFigureSetup>().AsSingle();
  container.Bind<CubeGenerator>().AsSingle();
  container.Bind<HintGenerator>().AsSingle();
}

}  // namespace Game::Shapes

MORDANE_AUTO_INSTALLED_MODULE(Game::Shapes::BlockShapesInstaller, 410)
