/*
 * Builds the world side of the home scene under the given root: it hides the UI backdrop if both
 * lookups succeed, then creates an orthographic camera and one object that carries both the
 * gallery and its input.
 */
#include "game/JigsawPuzzle/Views/JigsawHomeSceneComponents.h"

#include "engine/objects/World.h"
#include "engine/world/Camera.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "game/JigsawPuzzle/JigsawGalleryParent.h"
#include "game/JigsawPuzzle/Views/JigsawInput.h"

namespace Game {

void JigsawHomeSceneComponents::AddTo(engine::GameObject& sceneRoot) {
  // The camera paints the home screen's backdrop from here on, under the row the gallery page shows.
  if (engine::GameObject* ui = engine::World::Current().Find(kUiRootName)) {
    if (engine::Transform* backdrop = ui->GetTransform().Find(kBackdropName)) backdrop->GetGameObject().SetActive(false);
  }
  engine::GameObject& camera = engine::GameObject::Create("JigsawCamera", &sceneRoot.GetTransform());
  camera.GetTransform().SetPosition({0, kCameraHeight, -kRowDepth});
  // A quarter turn about x points the camera down at the x-z plane; the half height of 6.4 then
  // makes 12.8 world units visible along z.
  camera.GetTransform().SetLocalEulerAngles({90, 0, 0});
  engine::Camera& view = camera.AddComponent<engine::Camera>();
  view.SetOrthographicSize(kCameraHalfHeight);
  view.SetBackgroundColor(engine::Color::FromRgba8(0xF3, 0xEB, 0xDD));
  engine::GameObject& row = engine::GameObject::Create("JigsawGallery", &sceneRoot.GetTransform());
  Corvath::Core::AddInjectedComponent<JigsawGalleryParent>(row);
  Corvath::Core::AddInjectedComponent<JigsawInput>(row);
}

}  // namespace Game
