/*
 * Registers what the shapes mode needs in the dependency container: its settings, loaded from
 * resource folders, and its services, each bound as a single shared instance. BindServices also
 * registers the component types that level templates are built from, and these share one material
 * store with the services. The resource store and the component registry must already be in the
 * container, because BindServices resolves both at once instead of waiting for first use.
 */
#include "game/ShapesGame/ShapesBindings.h"

#include "engine/di/IInitializable.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/world/MaterialStore.h"
#include "engine/world/WorldTemplateTypes.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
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
#include "game/ShapesGame/ShapesTemplateTypes.h"

namespace Game::Shapes {

void ShapesBindings::BindSettings(engine::DiContainer& container) {
  using Corvath::Commands::BinderExtensions;
  // Only the folder is given here; the asset's own name is that of the settings type, as in
  // "Settings/Shapes/AnimationsSettingsData".
  BinderExtensions::FromResourceSettings<AnimationsSettingsData>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<MaterialsSettingsData>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<MordaneLayersProvider>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<MordaneFigureSnapSettings>(container, "Settings/Shapes");
  // This asset lies with the level generation data, not with the other settings; folder and type
  // name together make up the path in kPath.
  BinderExtensions::FromResourceSettings<GatheredFigureElementsContainer>(container, "LevelGeneration/Mordane");
}

void ShapesBindings::BindServices(engine::DiContainer& container) {
  // The level templates' world parts, drawn with materials shared by path.
  auto materials = std::make_shared<engine::MaterialStore>(*container.Resolve<engine::ResourceStore>());
  // The store bound here is the same one handed to the template types below. With two stores, a
  // material path would no longer mean one shared material across templates and services.
  container.Bind<engine::MaterialStore>().FromInstance(materials);
  engine::ComponentRegistry& registry = *container.Resolve<engine::ComponentRegistry>();
  engine::WorldTemplateTypes::Register(registry, *materials);
  ShapesTemplateTypes::Register(registry);

  // The only binding here marked NonLazy, and it is bound as IInitializable too.
  container.BindInterfacesAndSelfTo<SetContinueLevelStartTypeInStatistic, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<FigureAnimation>().AsSingle();
  container.Bind<FieldStateProvider>().AsSingle();
  container.Bind<FigureShining>().AsSingle();
  container.Bind<SequencesHolder>().AsSingle();
  // Bound by its interface alone, so users ask for IEffectsProvider and not for the concrete
  // class.
  container.Bind<IEffectsProvider>().To<EffectsProvider>().AsSingle();
  container.Bind<FigureScaler>().AsSingle();
  // The factory and the cache can be asked for by interface or by class, and either way the same
  // instance answers.
  container.BindInterfacesAndSelfTo<MordaneFactory, IMordaneFactory>().AsSingle();
  container.BindInterfacesAndSelfTo<GatheredFiguresCache, IGatheredFigureCache>().AsSingle();
  container.Bind<GatheredFigureSetup>().AsSingle();
  container.Bind<CubeGenerator>().AsSingle();
  container.Bind<HintGenerator>().AsSingle();
}

}  // namespace Game::Shapes
