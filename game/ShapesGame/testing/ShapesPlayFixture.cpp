/*
 * Builds a playable shapes scene in code: the constructor starts the app, declares the signals,
 * binds and initializes the services, and then creates the camera, tray and landing objects that
 * depend on them. StartLevel adds a level area and fires the start signals. Piece and DropInPlace
 * then work on the level started last, so they need StartLevel to have run.
 */
#include "game/ShapesGame/testing/ShapesPlayFixture.h"

#include "engine/resources/ResourceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Context/BindProvider.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "framework/Scripts/Utils/RoutineProvider.h"
#include "game/ShapesGame/Camera/CameraSetup.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Figures/GatheredState.h"
#include "game/ShapesGame/Install/ShapesBindings.h"
#include "game/ShapesGame/Level/RowBoundaries.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/LevelAreas/LevelAreaParent.h"
#include "game/Shared/LevelFlow/ModeLevelParts.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Statistics/PlayerStatistic.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"
#include "game/Shared/World/FigureBounds.h"

namespace Game::Shapes::testing {
namespace {

// Collects the text of three packaged folders for the test app. The listed paths serve as they are
// for loading, but the app's file keys need the ".json" ending added.
Corvath::Core::testing::TestApp::ResourceFiles ShapesFiles() {
  const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
  Corvath::Core::testing::TestApp::ResourceFiles files;
  for (const char* folder : {"Settings/Shapes", "LevelGeneration/Mordane", "Materials/Shapes"}) {
    for (const std::string& path : packaged.List(folder)) files.emplace(path + ".json", packaged.LoadText(path));
  }
  return files;
}

using Corvath::Core::BindProvider;

// Stands in for the player statistics: it remembers the start type, while the total game time
// reads zero whatever was set.
class NoStatistic final : public IPlayerStatistic {
 public:
  float TotalGameTime() const override { return 0; }
  void SetTotalGameTime(float) override {}
  LevelStartType GetLevelStartType() const override { return type_; }
  void SetLevelStartType(LevelStartType type) override { type_ = type; }

 private:
  LevelStartType type_{};
};

// The fold expands to one DeclareSignal call for each listed type, from left to right.
template <class... Signals>
void Declare(engine::SignalBus& signals) {
  (signals.DeclareSignal<Signals>(), ...);
}

}  // namespace

ShapesPlayFixture::ShapesPlayFixture(std::vector<GatheredFigureConfig> records) : app(ShapesFiles()) {
  configs->MordaneLevels = std::move(records);
  engine::UiTemplateTypes::Register(app.Services().Components);
  app.Start();
  engine::DiContainer& container = app.Container();
  signals = container.Resolve<engine::SignalBus>();
  // Declared ahead of InitializeAll and the scene components, so that whatever subscribes there
  // finds its signals known to the bus.
  Declare<LevelStarting, LevelStarted, LevelCompleting, LevelCompletedWindowOpening, LevelRestarting, LevelRestarted,
          LevelProgressChanged, DisableButtons, EnableButtons, BlockInput, ResumeInput, PauseGame, ResumeGame,
          GatheredFigureInstantiated, FigurePartIsPutInHole, FigurePartDeselectionDone, LevelCreated, HideHintCubes,
          CameraPositionTweaked, Flow::SwitchOnSaves, Flow::SwitchOffSaves, LevelFailing,
          Flow::SetContinueLevelTypeInStatistics, LevelCompleted, ClaimGift, TryUseShapesHint, ShapesHintUsed>(*signals);
  container.Bind<MordaneConfigs>().FromInstance(configs);
  container.Bind<ILevelProvider>().FromInstance(levels);
  container.Bind<IChallengesLevelProvider>().To<NoChallengesLevelProvider>().AsSingle();
  container.Bind<Corvath::Saves::SaveableServices>().FromInstance(Corvath::Saves::testing::DetachedServices(saves));
  container.Bind<ModeLevelParts>().AsSingle();
  container.Bind<IPlayerStatistic>().To<NoStatistic>().AsSingle();
  engine::GameObject& routines = engine::GameObject::Create("Routines");
  // The game object owns the routine component; this pointer has no owner behind it, so the
  // container never deletes it.
  container.Bind<Corvath::Utils::IRoutineProvider>().FromInstance(std::shared_ptr<Corvath::Utils::IRoutineProvider>(
      std::shared_ptr<Corvath::Utils::IRoutineProvider>(), &routines.AddComponent<Corvath::Utils::RoutineProvider>()));
  BindProvider<GameFieldBoundaries>(container);
  BindProvider<LevelAreaParent>(container);
  ShapesBindings::BindSettings(container);
  ShapesBindings::BindServices(container);
  // Comes after the last binding, so that the services being initialized can resolve one another,
  // and before the injected scene components are added.
  container.InitializeAll();

  engine::GameObject& rig = engine::GameObject::Create("CameraRig");
  rig.GetTransform().SetLocalEulerAngles({90, 0, 0});
  rig.AddComponent<engine::Camera>().SetOrthographicSize(11);
  rig.GetComponent<engine::Camera>()->SetMainTagged(true);
  CameraSetup& camera = Corvath::Core::AddInjectedComponent<CameraSetup>(rig);
  camera.SetInitialPosition({0, 30, -4.7f});
  engine::GameObject& plane = engine::GameObject::Create("TrayPlane");
  // The plane is turned flat, so the tray's 8.5 units of rectangle height run along the world's z
  // axis while its width of 10 stays on x.
  plane.GetTransform().SetLocalPosition({0, 0, -10.95f});
  plane.GetTransform().SetLocalEulerAngles({90, 0, 0});
  engine::GameObject& tray = engine::GameObject::Create("Tray", &plane.GetTransform());
  auto& rect = tray.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta({10, 8.5f});
  Corvath::Core::AddInjectedComponent<RowBoundaries>(tray).SetRect(&rect);
  // The invisible plane pointer rays land on, between the board and the tray's height, so that the cubes
  // near a landing point lie within the pick radius.
  engine::GameObject& background = engine::GameObject::Create("Background");
  background.GetTransform().SetLocalPosition({0, 0.5f, 0});
  auto& landing = background.AddComponent<engine::BoxCollider>();
  landing.SetSize({200, 0.1f, 200});
  landing.SetLayer(7);
  app.Engine().Frame();
}

// The trace callbacks capture this fixture, so they are dropped first, while the app and the trace
// list still exist.
ShapesPlayFixture::~ShapesPlayFixture() { subscriptions_.clear(); }

MordaneLevel& ShapesPlayFixture::StartLevel(const std::string& id) {
  engine::GameObject& area = engine::GameObject::Create("Area");
  // Each call replaces the level pointer and leaves an earlier area in the world.
  level = &Corvath::Core::AddInjectedComponent<MordaneLevel>(area);
  level->SetAreaParts(nullptr, {.rowXOffset = 1, .betweenFiguresDistance = 0.5f});
  level->SetGatheredFigureAddress(id);
  // This frame lets the new level component start before the signals fire, so that it can hear
  // them.
  app.Engine().Frame();
  signals->Fire<LevelStarting>();
  signals->Fire<LevelStarted>();
  app.Engine().Frames(2);
  return *level;
}

// Compares whole names, so 3 finds "Figure_3" but not "Figure_30". An unknown number throws,
// because the returned reference has to name a real piece.
Figure& ShapesPlayFixture::Piece(int number) const {
  for (Figure* figure : level->InstantiatedGatheredFigure()->Figures()) {
    if (figure->GetGameObject().Name() == "Figure_" + std::to_string(number)) return *figure;
  }
  throw std::out_of_range("no piece " + std::to_string(number));
}

// Finds the solved position by the piece's identity; a piece with no entry in the gathered state
// is left untouched.
void ShapesPlayFixture::DropInPlace(Figure& piece) {
  for (const FigureGatheredPosition& entry : level->GetGatheredState()->Positions()) {
    if (entry.Figure.Get() != &piece) continue;
    // Overrides whatever active state and scale the piece had, so that it is placed active and at
    // full size.
    piece.GetGameObject().SetActive(true);
    piece.GetTransform().SetLocalScale({1, 1, 1});
    // The piece ends one unit above its solved position: an entry at (2, 0, 3) puts it at (2, 1,
    // 3).
    piece.GetTransform().SetPosition(entry.GatheredPosition + engine::Vector3{0, 1, 0});
  }
}

}  // namespace Game::Shapes::testing
