/*
 * Switches a hint copy on and off and owns its fade. Setup supplies the cubes and their root,
 * ShowHint lights them, and HideHint or the signal subscribed in Start turns them off.
 */
#include "game/ShapesGame/Figures/HintFigure.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "game/ShapesGame/Figures/CubeLook.h"
#include "game/ShapesGame/Figures/HintAnimation.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"

namespace Game::Shapes {

void HintCube::SetRenderers(engine::MeshRenderer* mesh, engine::SpriteRenderer* sprite) {
  cubeRenderer_ = engine::MakeWeak(mesh);
  spriteRenderer_ = engine::MakeWeak(sprite);
}

void HintCube::UpdateView(const std::shared_ptr<engine::Material>& material, const std::string& sprite) {
  ShowCubeLook(cubeRenderer_.Get(), spriteRenderer_.Get(), material, sprite);
}

void HintFigure::Setup(std::vector<HintCube*> cubes, engine::Transform* cubesRoot) {
  cubes_ = std::move(cubes);
  cubesRoot_ = engine::MakeWeak(cubesRoot);
  SetShown(false);
}

void HintFigure::Start() {
  if (signalBus_) hideHintCubes_ = signalBus_->Subscribe<HideHintCubes>([this] { HideHint(); });
  SetShown(false);
}

void HintFigure::OnDestroy() {
  // The fade loops without end, so it has to be killed here; the signal handler captures this and
  // is dropped with it.
  animationSequence_.Kill();
  hideHintCubes_ = {};
}

void HintFigure::ShowHint() {
  SetShown(true);
  animationSequence_.Kill();
  if (animation_) animationSequence_ = animation_->FadeAnimation(cubes_).SetTarget(*this);
}

void HintFigure::HideHint() { SetShown(false); }

void HintFigure::SetShown(bool shown) {
  // The flag is set even when the root is gone, so IsShown follows the last request.
  isShown_ = shown;
  if (engine::Transform* root = cubesRoot_.Get()) root->GetGameObject().SetActive(shown);
}

}  // namespace Game::Shapes
