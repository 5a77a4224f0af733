#pragma once

#include "engine/math/Color.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

// Tweens of a sprite renderer's colour, filed under the renderer.
class SpriteTweens {
 public:
  // The alpha alone.
  static Tween Fade(SpriteRenderer& sprite, float alpha, float duration);
  static Tween ColorTo(SpriteRenderer& sprite, Color end, float duration);
};

}  // namespace engine
