#include "game/SortGame/SortSceneComponents.h"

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

// The field is 9 × 16 units around the origin (Levels/LevelField): a camera of half-height 8 shows it
// whole on a 9:16 screen.
constexpr float kCameraHalfHeight = 8.0f;
constexpr float kCameraHeight = 20.0f;

void AddCamera(engine::GameObject& sceneRoot) {
  engine::GameObject& object = engine::GameObject::Create("SortCamera", &sceneRoot.GetTransform());
  // Looking down the y axis: the view's up is the field's +z.
  object.GetTransform().SetPosition({0, kCameraHeight, 0});
  object.GetTransform().SetLocalEulerAngles({90, 0, 0});
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(kCameraHalfHeight);
  camera.SetMainTagged(true);
}

// The play field for each bottle count, up to that many bottles: rows of bottles below the HUD.
const std::vector<GameFieldBoundariesData> kFieldPositions = {
    {.BottlesCount = 5, .VerticalPosition = -0.6f, .Height = 8.0f},
    {.BottlesCount = 10, .VerticalPosition = -0.8f, .Height = 10.5f},
    {.BottlesCount = 16, .VerticalPosition = -0.9f, .Height = 12.0f},
};

template <class T>
T* Registered() {
  return Corvath::Core::ApplicationContainer().Resolve<Corvath::Core::IProvider<T>>()->Instance();
}

}  // namespace

// The shared parts (level area parent, level field) are in place before these are added.
void SortSceneComponents::AddTo(engine::GameObject& sceneRoot) {
  if (sceneRoot.Name() != Flow::Scenes::GameSort) return;
  AddCamera(sceneRoot);
  if (GameFieldBoundaries* field = Registered<GameFieldBoundaries>()) field->SetPositions(kFieldPositions);
  if (LevelAreaParent* parent = Registered<LevelAreaParent>()) {
    Corvath::Core::AddInjectedComponent<SortLevelParent>(parent->GetGameObject());
  }
  Corvath::Core::AddInjectedComponent<SortInput>(engine::GameObject::Create("SortInput", &sceneRoot.GetTransform()));
}

}  // namespace Game
