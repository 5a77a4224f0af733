#include "game/SortGame/Views/SortSceneComponents.h"

#include "engine/world/Camera.h"
#include "framework/Game/Flow/Scenes.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "game/Shared/LevelAreas/LevelAreaParent.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"
#include "game/SortGame/Views/SortInput.h"
#include "game/SortGame/Views/SortLevelParent.h"

namespace Game {
namespace {

constexpr float kCameraHeight = 20.0f;

void AddCamera(engine::GameObject& sceneRoot) {
  engine::GameObject& object = engine::GameObject::Create("SortCamera", &sceneRoot.GetTransform());
  // Looking down the y axis: the view's up is the field's +z.
  object.GetTransform().SetPosition({0, kCameraHeight, 0});
  object.GetTransform().SetLocalEulerAngles({90, 0, 0});
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(SortSceneComponents::kCameraHalfHeight);
  camera.SetMainTagged(true);
}

template <class T>
T* Registered() {
  return Corvath::Core::ApplicationContainer().Resolve<Corvath::Core::IProvider<T>>()->Instance();
}

}  // namespace

// The HUD leaves the band from z = -4.5 (the top of the booster buttons, 400 units of the 1920-unit canvas
// above the bottom edge, and of their ad marks 20 above that) to z = 6.58 (the foot of its top row, 170
// units below the top edge) free on a 9:16 screen. Each field lies inside that band; the bottle layout
// keeps its rows inside the field, also when an extra bottle has added a row, and leaves room over the top
// row for a lifted cube.
const std::vector<GameFieldBoundariesData>& SortSceneComponents::FieldLayouts() {
  static const std::vector<GameFieldBoundariesData> layouts = {
      {.BottlesCount = 5, .VerticalPosition = -0.4f, .Height = 8.0f},
      {.BottlesCount = 10, .VerticalPosition = 0.85f, .Height = 10.4f},
      {.BottlesCount = 16, .VerticalPosition = 0.85f, .Height = 10.4f},
  };
  return layouts;
}

// The shared parts (level area parent, level field) are in place before these are added.
void SortSceneComponents::AddTo(engine::GameObject& sceneRoot) {
  if (sceneRoot.Name() != Flow::Scenes::GameSort) return;
  AddCamera(sceneRoot);
  if (GameFieldBoundaries* field = Registered<GameFieldBoundaries>()) field->SetPositions(FieldLayouts());
  if (LevelAreaParent* parent = Registered<LevelAreaParent>()) {
    Corvath::Core::AddInjectedComponent<SortLevelParent>(parent->GetGameObject());
  }
  Corvath::Core::AddInjectedComponent<SortInput>(engine::GameObject::Create("SortInput", &sceneRoot.GetTransform()));
}

}  // namespace Game
