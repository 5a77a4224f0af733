#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace Game::Shapes {

// One cube of a hint copy: the cube's looks without its collider, body or sparks.
class HintCube final : public engine::Component {
 public:
  void SetRenderers(engine::MeshRenderer* mesh, engine::SpriteRenderer* sprite);
  engine::MeshRenderer* CubeRenderer() const { return cubeRenderer_.Get(); }
  engine::SpriteRenderer* SpriteRendererOf() const { return spriteRenderer_.Get(); }
  void UpdateView(const std::shared_ptr<engine::Material>& material, const std::string& sprite);

 private:
  engine::WeakRef<engine::MeshRenderer> cubeRenderer_;
  engine::WeakRef<engine::SpriteRenderer> spriteRenderer_;
};

// The cube-only copy of a piece that a hint lights at the piece's solved place; hidden until shown.
class HintFigure final : public engine::Component {
 public:
  void Setup(std::vector<HintCube*> cubes, engine::Transform* cubesRoot);
  const std::vector<HintCube*>& Cubes() const { return cubes_; }
  engine::Transform* CubesRootTransform() const { return cubesRoot_.Get(); }
  bool IsShown() const { return isShown_; }
  void ShowHint();
  void HideHint();

 private:
  void SetShown(bool shown);

  std::vector<HintCube*> cubes_;
  engine::WeakRef<engine::Transform> cubesRoot_;
  bool isShown_ = false;
};

}  // namespace Game::Shapes
