/*
 * Registers the shapes mode's settings, services and counters in the dependency container. Types
 * bound with several contracts in one statement share a single instance, which is how objects that
 * know different interfaces see the same state. Bindings marked NonLazy are created at startup
 * without anyone asking for them, which suits the ones that work through signals, saving or
 * self-registration. The bodies given to FromMethod run when the instance is built, so they may
 * resolve types that are bound further down.
 */
#include "game/ShapesGame/Install/ShapesBindings.h"

#include "engine/di/IInitializable.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/world/MaterialStore.h"
#include "engine/world/WorldTemplateTypes.h"
#include "framework/saves/ISaveable.h"
#include "framework/Scripts/Context/BindProvider.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "game/ShapesGame/Animation/EffectsProvider.h"
#include "game/ShapesGame/Animation/FigureAnimation.h"
#include "game/ShapesGame/Animation/FigureScaler.h"
#include "game/ShapesGame/Figures/FigureShining.h"
#include "game/ShapesGame/Animation/SequencesHolder.h"
#include "game/ShapesGame/Field/FieldStateProvider.h"
#include "game/ShapesGame/Hints/Hint.h"
#include "game/ShapesGame/Figures/HintAnimation.h"
#include "game/ShapesGame/Hints/HintProvider.h"
#include "game/ShapesGame/Settings/HintSettings.h"
#include "game/ShapesGame/Level/BoardCellCorners.h"
#include "game/ShapesGame/Level/CubeGenerator.h"
#include "game/ShapesGame/Level/GatheredFigureSetup.h"
#include "game/ShapesGame/Level/GatheredFiguresCache.h"
#include "game/ShapesGame/Level/HintGenerator.h"
#include "game/ShapesGame/Level/MordaneFactory.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Level/MordaneLevelLoadingService.h"
#include "game/ShapesGame/Level/ShapesModeRestart.h"
#include "game/ShapesGame/Camera/CameraSetup.h"
#include "game/ShapesGame/Camera/MordaneLevelScreenBoundaries.h"
#include "game/ShapesGame/Input/FigureMovement.h"
#include "game/ShapesGame/Input/FigureSelector.h"
#include "game/ShapesGame/Install/MordaneModeParts.h"
#include "game/ShapesGame/Install/ShapesTemplateTypes.h"
#include "game/ShapesGame/Progress/LevelProgress.h"
#include "game/ShapesGame/Reminder/MordaneAFKReminder.h"
#include "game/ShapesGame/Saves/MordaneSaver.h"
#include "game/ShapesGame/Score/FigureScoreLabels.h"
#include "game/ShapesGame/Score/MordaneScoreSystem.h"
#include "game/ShapesGame/Score/MordaneStepCountSystem.h"
#include "game/ShapesGame/Stages/MordaneStagedProgressSystem.h"
#include "game/ShapesGame/Settings/ControlSettings.h"
#include "game/ShapesGame/Tray/BoardListing.h"
#include "game/ShapesGame/Tutorials/ShapesHintAccess.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialsSaver.h"
#include "game/ShapesGame/Tray/FiguresPlacer.h"
#include "game/ShapesGame/Tray/FiguresScroll.h"
#include "game/ShapesGame/Level/RowBoundaries.h"
#include "game/ShapesGame/Views/MordaneProgressWindow.h"
#include "game/ShapesGame/Views/SkipSettings.h"
#include "game/Shared/Statistics/SetContinueLevelStartTypeInStatistic.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"
#include "game/ShapesGame/Animation/ShapesLevelEndEffects.h"
#include "game/ShapesGame/Settings/GatheredFigureElementsContainer.h"
#include "game/ShapesGame/Settings/MaterialsSettingsData.h"
#include "game/ShapesGame/Settings/MordaneFigureSnapSettings.h"
#include "game/ShapesGame/Settings/MordaneLayersProvider.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/Shared/IModeMoves.h"

namespace Game::Shapes {
namespace {

using Corvath::Core::BindProvider;

}  // namespace

// Binds the designer settings that the services take by injection or resolve themselves, such as
// the layers used by the piece selector and the HintSettings resolved for the hint provider.
void ShapesBindings::BindSettings(engine::DiContainer& container) {
  using Corvath::Commands::BinderExtensions;
  // The first eight settings types share one resource path, so it is the type that tells them
  // apart; a new settings type for this mode can use the same path.
  BinderExtensions::FromResourceSettings<AnimationsSettingsData>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<MaterialsSettingsData>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<HintAnimationSettings>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<HintSettings>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<SkipSettings>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<MordaneLayersProvider>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<MordaneFigureSnapSettings>(container, "Settings/Shapes");
  BinderExtensions::FromResourceSettings<ControlSettings>(container, "Settings/Shapes");
  // Level generation data lives under its own path, apart from the mode's general settings.
  BinderExtensions::FromResourceSettings<GatheredFigureElementsContainer>(container, "LevelGeneration/Mordane");
}

// The templates part resolves the resource store and the component registry straight away, so both
// must be bound before this is called.
void ShapesBindings::BindServices(engine::DiContainer& container) {
  BindTemplatesAndViews(container);
  BindTrayAndLevel(container);
}

// The level templates' types, the start-type statistic, the animations, the saves and the hints.
void ShapesBindings::BindTemplatesAndViews(engine::DiContainer& container) {
  // The level templates' world parts, drawn with materials shared by path.
  auto materials = std::make_shared<engine::MaterialStore>(*container.Resolve<engine::ResourceStore>());
  // Bound as a ready instance so that the container shares ownership: the store is passed on by
  // reference below and has to outlive this method.
  container.Bind<engine::MaterialStore>().FromInstance(materials);
  engine::ComponentRegistry& registry = *container.Resolve<engine::ComponentRegistry>();
  // The engine's world types and the mode's own types go into the same registry, which lets a
  // level template mix both.
  engine::WorldTemplateTypes::Register(registry, *materials);
  ShapesTemplateTypes::Register(registry);

  // Nothing here resolves this type, so NonLazy is what brings it to life; its IInitializable
  // contract then gets it started with the container.
  container.BindInterfacesAndSelfTo<SetContinueLevelStartTypeInStatistic, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<FigureAnimation>().AsSingle();
  container.Bind<HintAnimation>().AsSingle();
  container.Bind<FieldStateProvider>().AsSingle();
  // The three contracts must lead to one object: MordaneModeParts finds the level view through the
  // concrete class, while the piece selector and the hint provider read the level through
  // ILevelViewProvider. With separate instances the readers would not see the level that was
  // found.
  container.Bind<LevelViewProvider<MordaneLevel>, ILevelViewProvider<MordaneLevel>, ILevelViewFinder<MordaneLevel>>()
      .To<LevelViewProvider<MordaneLevel>>()
      .AsSingle();
  container.Bind<IShapesLevelCorners>().To<BoardCellCorners>().AsSingle();
  // What the shell and the ad breaks follow of the shapes mode without knowing it.
  container.Bind<IModeRestart>().To<ShapesModeRestart>().AsSingle();
  // The signal type chosen here decides what counts as a move: FigurePartIsPutInHole fires when a
  // piece has finished going into the board, whereas a piece sent back to the tray fires
  // FigurePartDeselectionDone.
  container.Bind<IModeMoves>().To<ModeMoves<FigurePartIsPutInHole>>().AsSingle();
  container.Bind<FigureShining>().AsSingle();
  container.Bind<SequencesHolder>().AsSingle();
  // Listed as ISaveable as well as by its own type, so the save system and direct users reach the
  // same saver.
  container.BindInterfacesAndSelfTo<MordaneSaver, Corvath::Saves::ISaveable, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<ShapesTutorialsSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.Bind<IEffectsProvider>().To<EffectsProvider>().AsSingle();
  container.Bind<ILevelEndEffects>().To<ShapesLevelEndEffects>().AsSingle();
  container.Bind<IHint>().To<Hint>().AsSingle();
  // Built by hand because the constructor takes one HintProviderParts struct rather than separate
  // injected arguments. The order of the values must follow the order of the struct's fields.
  container.Bind<HintProvider, IHintProvider, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        // The advertiser is the one part fetched with TryResolve, so the hint provider can be
        // built where no ad service is bound; the other parts are required.
        return std::make_shared<HintProvider>(
            HintProviderParts{c.Resolve<IHint>(), c.TryResolve<Corvath::Ads::IAdvertiser>(),
                              c.Resolve<engine::SignalBus>(), c.Resolve<ILevelViewProvider<MordaneLevel>>(),
                              c.Resolve<HintSettings>()});
      })
      .AsSingle()
      .NonLazy();
}

// The pieces' input, the tray, the progress counters, the level's loading and the mode's level parts.
void ShapesBindings::BindTrayAndLevel(engine::DiContainer& container) {
  container.Bind<FigureScaler>().AsSingle();
  // Must stay a single instance: FigureMovement, PlayerInput and others that use the selector rely
  // on its one selection and target position. A second instance would leave drags moving nothing.
  container.Bind<FigureSelector>().AsSingle();
  // The contracts are written out, so the scroll can be resolved only by its own type or as
  // IInitializable; a further interface would have to be added to this list.
  container.Bind<FiguresScroll, engine::IInitializable>().To<FiguresScroll>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<MordaneLevelScreenBoundaries, engine::IInitializable>().AsSingle().NonLazy();
  container.Bind<BoardListing>().AsSingle();
  // IFiguresPlacer and the concrete type give the same placer, so users of either work on one
  // tray.
  container.BindInterfacesAndSelfTo<FiguresPlacer, engine::IInitializable, IFiguresPlacer>().AsSingle().NonLazy();
  container.Bind<FigureMovement>().AsSingle();
  container.BindInterfacesAndSelfTo<MovesCounter, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<ProgressBar, engine::IInitializable>().AsSingle().NonLazy();
  BindProvider<RowBoundaries>(container);
  BindProvider<CameraSetup>(container);
  // The bindings for loading and building a level carry no NonLazy and list no IInitializable:
  // they are created when something first asks for them.
  container.BindInterfacesAndSelfTo<MordaneLevelLoadingService, IMordaneLevelLoadingService>().AsSingle();
  container.BindInterfacesAndSelfTo<MordaneFactory, IMordaneFactory>().AsSingle();
  container.BindInterfacesAndSelfTo<GatheredFiguresCache, IGatheredFigureCache>().AsSingle();
  container.Bind<GatheredFigureSetup>().AsSingle();
  container.Bind<CubeGenerator>().AsSingle();
  container.Bind<HintGenerator>().AsSingle();
  BindProvider<MordaneGameWindowButtonsProvider>(container);
  // One object answers both the question about hinted figures and the tutorial's need for a
  // target.
  container.Bind<IHintedFiguresState, IHintTutorialTarget>().To<ShapesHintAccess>().AsSingle();
  // NonLazy is needed because the mode parts register themselves in Initialize; without it the
  // level loop would have no entry for this mode. The single shared instance also gives
  // shared_from_this an owner to share with.
  container.BindInterfacesAndSelfTo<MordaneModeParts, engine::IInitializable>().AsSingle().NonLazy();
}

// Binds what is counted or tracked during a level: score, steps, stage progress and the idle
// reminder. It is separate from BindServices, so an installer has to call both.
void ShapesBindings::BindLevelCounters(engine::DiContainer& container) {
  container.BindInterfacesAndSelfTo<MordaneScoreSystem, IScoreSystem, engine::IInitializable>().AsSingle().NonLazy();
  // Resolves the concrete score system, which works because the binding above exposes the type
  // itself besides its interfaces. The labels therefore read the same score that IScoreSystem
  // users see.
  container.Bind<IFigureScoreLabels>()
      .FromMethod([](engine::DiContainer& c) { return std::make_shared<FigureScoreLabels>(c.Resolve<MordaneScoreSystem>()); })
      .AsSingle();
  container.BindInterfacesAndSelfTo<MordaneStepCountSystem, IStepCountSystem, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  // Creation has a side effect, the registration below, so this must be NonLazy: otherwise the
  // mode's stages would be missing from the registry until something resolved them. AsSingle keeps
  // the method to one run and so to one registration.
  container.Bind<MordaneStagedProgressSystem, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        // The saver is bound only in the next statement, but this body runs later, when the
        // container already knows it.
        auto stages = std::make_shared<MordaneStagedProgressSystem>(c.Resolve<MordaneStageProgressSaver>(),
                                                                    c.Resolve<LevelProvider>(),
                                                                    c.Resolve<engine::SignalBus>());
        // Shared code looks the stage system up by game mode, so the key must be the one that
        // MordaneModeParts registers under.
        c.Resolve<StagedProgressSystems>()->Register(GameMode::Mordane, stages);
        return stages;
      })
      .AsSingle()
      .NonLazy();
  // The saver is reachable by its own type for the stage system and as ISaveable for saving. Both
  // views share one instance, so the progress the stages change is the progress that is saved.
  container.Bind<MordaneStageProgressSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .FromMethod([](engine::DiContainer& c) {
        return std::make_shared<MordaneStageProgressSaver>(c.Resolve<Corvath::Saves::SaveableServices>(),
                                                           c.Resolve<LevelProvider>(), c.Resolve<MordaneConfigs>());
      })
      .AsSingle()
      .NonLazy();
  // Created at startup because nothing in these bindings resolves it.
  container.BindInterfacesAndSelfTo<MordaneAFKReminder, engine::IInitializable>().AsSingle().NonLazy();
}

}  // namespace Game::Shapes
