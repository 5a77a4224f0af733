/*
 * Switches a cube's cover between opaque and faded out, with the flag changing at once in both
 * cases.
 */
#include "game/SortGame/Views/CubeHider.h"

#include "engine/tweens/SpriteTweens.h"

namespace Game {

void CubeHider::SetParts(engine::SpriteRenderer* cover, Fade fade) {
  cover_ = engine::MakeWeak(cover);
  fade_ = fade;
}

void CubeHider::HideCube() {
  cubeHidden_ = true;
  // A fade still running would go on lowering the alpha set below.
  fading_.Kill();
  SetCoverAlpha(1.0f);
}

void CubeHider::ShowCube() {
  cubeHidden_ = false;
  fading_.Kill();
  if (engine::SpriteRenderer* cover = cover_.Get()) {
    fading_ = engine::SpriteTweens::Fade(*cover, 0.0f, fade_.duration).SetEase(fade_.ease);
  }
}

void CubeHider::SetCoverAlpha(float alpha) {
  if (engine::SpriteRenderer* cover = cover_.Get()) cover->SetColor(cover->GetColor().WithAlpha(alpha));
}

}  // namespace Game
