/*
 * Adds the level loop's objects to a game scene: two injected components made in code, then two
 * instantiated templates.
 */
#include "game/Shared/LevelAreas/GameSceneComponents.h"

#include "framework/Scripts/Context/SceneInjection.h"
#include "game/Shared/LevelAreas/LevelAreaParent.h"
#include "game/Shared/Statistics/LevelTimeProvider.h"

namespace Game {

void GameSceneComponents::AddTo(engine::GameObject& sceneRoot) {
  Corvath::Core::AddInjectedComponent<LevelAreaParent>(
      engine::GameObject::Create("LevelAreaParent", &sceneRoot.GetTransform()));
  Corvath::Core::AddInjectedComponent<LevelTimeProvider>(sceneRoot);
  // The screen is given no parent, while the field and the LevelAreaParent object hang under the
  // scene root.
  templates_.Instantiate("UI/LevelScreen");
  templates_.Instantiate("Levels/LevelField", &sceneRoot.GetTransform());
}

}  // namespace Game
