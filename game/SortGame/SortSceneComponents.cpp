#include "game/SortGame/SortSceneComponents.h"

#include "engine/world/Camera.h"
#include "framework/Game/Flow/Scenes.h"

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

}  // namespace

void SortSceneComponents::AddTo(engine::GameObject& sceneRoot) {
  if (sceneRoot.Name() != Flow::Scenes::GameSort) return;
  AddCamera(sceneRoot);
}

}  // namespace Game
