#pragma once

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/world/SpriteRenderer.h"

namespace Game {

// The cover over a cube on a hidden level: laid at once, taken away with a fade. The template's cover
// starts transparent.
class CubeHider final : public engine::Component {
 public:
  struct Fade {
    float duration = 0.3f;
    engine::Ease ease = engine::Ease::Linear;
  };
  void SetParts(engine::SpriteRenderer* cover, Fade fade);

  bool CubeHidden() const { return cubeHidden_; }
  void HideCube();
  void ShowCube();

 private:
  void SetCoverAlpha(float alpha);

  engine::WeakRef<engine::SpriteRenderer> cover_;
  Fade fade_;
  bool cubeHidden_ = false;
  engine::Tween fading_;
};

}  // namespace Game
