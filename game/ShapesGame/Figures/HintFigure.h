#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "game/ShapesGame/Figures/HintAnimation.h"
#include "game/ShapesGame/Figures/InjectedComponent.h"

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

// The cube-only copy of a piece that a hint lights at the piece's solved place; hidden until shown, and
// hidden again by `HideHintCubes` at the level's end.
class HintFigure final : public Injected<HintFigure> {
 public:
  void Inject(std::shared_ptr<HintAnimation> animation, std::shared_ptr<engine::SignalBus> signalBus) {
    animation_ = std::move(animation);
    signalBus_ = std::move(signalBus);
  }
  void Setup(std::vector<HintCube*> cubes, engine::Transform* cubesRoot);
  const std::vector<HintCube*>& Cubes() const { return cubes_; }
  engine::Transform* CubesRootTransform() const { return cubesRoot_.Get(); }
  bool IsShown() const { return isShown_; }
  // Shows the cubes and starts their fade.
  void ShowHint();
  // Hides the cubes; the fade runs on until the copy goes.
  void HideHint();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetShown(bool shown);

  std::shared_ptr<HintAnimation> animation_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription hideHintCubes_;
  engine::Sequence animationSequence_;

  std::vector<HintCube*> cubes_;
  engine::WeakRef<engine::Transform> cubesRoot_;
  bool isShown_ = false;
};

}  // namespace Game::Shapes
