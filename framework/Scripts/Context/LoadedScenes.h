#pragma once

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scenes/SceneManager.h"

namespace Corvath::Core {

// Queries over the objects of every loaded scene, the kept-across-loads scene included.
class LoadedScenes {
 public:
  // Components of type T in scene order, then sibling order; only those on active objects unless
  // `includeInactive`. Objects already being destroyed are left out.
  template <class T>
  static std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    engine::SceneManager& scenes = engine::World::Current().Scenes();
    for (int index = 0; index < scenes.SceneCount(); ++index) Collect(scenes.GetSceneAt(index), includeInactive, found);
    Collect(scenes.DontDestroyOnLoadScene(), includeInactive, found);
    return found;
  }

  template <class T>
  static T* FindFirst(bool includeInactive = false) {
    const std::vector<T*> all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

 private:
  template <class T>
  static void Collect(const engine::Scene& scene, bool includeInactive, std::vector<T*>& found) {
    for (engine::GameObject* root : scene.RootGameObjects()) {
      for (T* component : root->GetComponentsInChildren<T>(includeInactive)) {
        if (!component->IsBeingDestroyed() && !component->GetGameObject().IsBeingDestroyed()) found.push_back(component);
      }
    }
  }
};

}  // namespace Corvath::Core
