#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Tweens of UI components, each filed under the component it animates (it dies with it). Fades change the
// alpha alone, so a colour set meanwhile keeps its red, green and blue.
class UiTweens {
 public:
  static Tween AnchoredMove(RectTransform& rect, Vector2 end, float duration);
  static Tween AnchoredMoveX(RectTransform& rect, float end, float duration) { return AnchoredAxis(rect, 0, end, duration); }
  static Tween AnchoredMoveY(RectTransform& rect, float end, float duration) { return AnchoredAxis(rect, 1, end, duration); }
  static Tween SizeDelta(RectTransform& rect, Vector2 end, float duration);
  // Images and texts.
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween ColorTo(Graphic& graphic, Color end, float duration);
  static Tween Fade(CanvasGroup& group, float alpha, float duration);
  static Tween FillAmount(Image& image, float end, float duration);

 private:
  static Tween AnchoredAxis(RectTransform& rect, int axis, float end, float duration);
};

}  // namespace engine
