/*
 * Puts one layer on the colliders at and below a transform, with the search flag set so inactive
 * children count too.
 */
#include "framework/Shared/Tools/SceneObjectExtensions.h"

#include "engine/world/Collider.h"

namespace Corvath::Tools {

void TransformExtensions::ChangeLayerRecursive(engine::Transform& transform, int layer) {
  for (engine::Collider* collider : transform.GetGameObject().GetComponentsInChildren<engine::Collider>(true)) {
    collider->SetLayer(layer);
  }
}

}  // namespace Corvath::Tools
