/*
 * Builds a looping alpha tween over a set of cubes and writes each value to the look a cube
 * currently shows.
 */
#include "game/ShapesGame/Figures/HintAnimation.h"

#include "engine/core/Lifetime.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "game/ShapesGame/Figures/HintFigure.h"

namespace Game::Shapes {
namespace {

bool MeshShown(const engine::MeshRenderer* mesh) {
  return mesh != nullptr && mesh->Enabled() && mesh->GetGameObject().ActiveSelf();
}

}  // namespace

engine::Sequence HintAnimation::FadeAnimation(const std::vector<HintCube*>& cubes) const {
  std::vector<engine::WeakRef<HintCube>> weak;
  for (HintCube* cube : cubes) {
    weak.push_back(engine::MakeWeak(cube));
    if (engine::MeshRenderer* mesh = cube->CubeRenderer()) {
      engine::Material& own = mesh->GetMaterial();
      own.SetRenderQueue(own.RenderQueue() + 1);
    }
  }
  // The callback owns its copy of the weak references because the tween outlives this call; a cube
  // destroyed meanwhile is skipped.
  const auto apply = [weak](float alpha) {
    for (const auto& cube : weak) {
      if (HintCube* alive = cube.Get()) ChangeCubeAlpha(*alive, alpha);
    }
  };
  const HintAnimationSettings& s = *settings_;
  // One loop rises and falls, taking twice Duration, and ends at the MinAlpha it began with, so
  // the repeat has no jump.
  return engine::Tweens::NewSequence()
      .Append(engine::Tweens::Value(s.MinAlpha, s.MaxAlpha, s.Duration, apply))
      .Append(engine::Tweens::Value(s.MaxAlpha, s.MinAlpha, s.Duration, apply))
      .SetLoops(-1);
}

void HintAnimation::ChangeCubeAlpha(HintCube& cube, float alpha) {
  // A disabled or inactive mesh falls through to the sprite.
  if (engine::MeshRenderer* mesh = cube.CubeRenderer(); MeshShown(mesh)) {
    mesh->GetMaterial().SetFloat(alphaParameter, alpha);
  } else if (engine::SpriteRenderer* sprite = cube.SpriteRendererOf()) {
    sprite->SetColor(engine::Color::White().WithAlpha(alpha));
  }
}

}  // namespace Game::Shapes
