#pragma once

#include <memory>
#include <string>

#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace Game::Shapes {

// A cube's two looks: the 3D mesh with a material, or the flat sprite when a skin has no material.
// Answers whether the 3D look is shown (its outline is drawn only then).
bool ShowCubeLook(engine::MeshRenderer* mesh, engine::SpriteRenderer* sprite,
                  const std::shared_ptr<engine::Material>& material, const std::string& spriteName);

}  // namespace Game::Shapes
