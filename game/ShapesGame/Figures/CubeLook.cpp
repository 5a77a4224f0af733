/*
 * Switches a cube between its mesh and its sprite by whether a material was given; either renderer
 * may be null and is then skipped, and the answer depends on the material alone.
 */
#include "game/ShapesGame/Figures/CubeLook.h"

#include "engine/objects/GameObject.h"

namespace Game::Shapes {

bool ShowCubeLook(engine::MeshRenderer* mesh, engine::SpriteRenderer* sprite,
                  const std::shared_ptr<engine::Material>& material, const std::string& spriteName) {
  const bool withMaterial = material != nullptr;
  if (mesh != nullptr) {
    mesh->GetGameObject().SetActive(withMaterial);
    if (withMaterial) mesh->SetSharedMaterial(material);
  }
  if (sprite != nullptr) {
    sprite->GetGameObject().SetActive(!withMaterial);
    if (!withMaterial) sprite->SetSprite(spriteName);
  }
  return withMaterial;
}

}  // namespace Game::Shapes
