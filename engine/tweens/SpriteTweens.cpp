/*
 * Each call hands Tweens::To a getter and a setter for the renderer's colour; a fade rereads the
 * colour on every write, so changes made meanwhile to red, green or blue survive.
 */
#include "engine/tweens/SpriteTweens.h"

namespace engine {

Tween SpriteTweens::Fade(SpriteRenderer& sprite, float alpha, float duration) {
  return Tweens::To<float>(
      sprite, [&sprite] { return sprite.GetColor().a; },
      [&sprite](float a) { sprite.SetColor(sprite.GetColor().WithAlpha(a)); }, alpha, duration);
}

Tween SpriteTweens::ColorTo(SpriteRenderer& sprite, Color end, float duration) {
  return Tweens::To<Color>(
      sprite, [&sprite] { return sprite.GetColor(); }, [&sprite](Color c) { sprite.SetColor(c); }, end, duration);
}

}  // namespace engine
