/*
 * Derives a scene's root objects from the root transforms it stores, keeping their sibling order.
 */
#include "engine/scenes/Scene.h"

#include "engine/objects/Transform.h"

namespace engine {

std::vector<GameObject*> Scene::RootGameObjects() const {
  std::vector<GameObject*> objects;
  objects.reserve(roots_.size());
  for (Transform* root : roots_) objects.push_back(&root->GetGameObject());
  return objects;
}

}  // namespace engine
