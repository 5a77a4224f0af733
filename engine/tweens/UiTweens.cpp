/*
 * Builds each UI tween from a getter and a setter on a component and passes that component as the
 * target. The closures hold plain references, so filing under the target matters: it ends the
 * tween once the component is gone, before a setter could use it again.
 */
#include "engine/tweens/UiTweens.h"

namespace engine {

Tween UiTweens::AnchoredMove(RectTransform& rect, Vector2 end, float duration) {
  return Tweens::To<Vector2>(
      rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vector2 p) { rect.SetAnchoredPosition(p); }, end,
      duration);
}

// Axis 0 is x and any other value is y.
Tween UiTweens::AnchoredAxis(RectTransform& rect, int axis, float end, float duration) {
  return Tweens::To<float>(
      rect,
      [&rect, axis] {
        const Vector2 p = rect.AnchoredPosition();
        return axis == 0 ? p.x : p.y;
      },
      [&rect, axis](float value) {
        // Read afresh at each step and changed in one coordinate only, so an x and a y tween can
        // run together without undoing each other.
        Vector2 p = rect.AnchoredPosition();
        (axis == 0 ? p.x : p.y) = value;
        rect.SetAnchoredPosition(p);
      },
      end, duration);
}

Tween UiTweens::SizeDelta(RectTransform& rect, Vector2 end, float duration) {
  return Tweens::To<Vector2>(
      rect, [&rect] { return rect.SizeDelta(); }, [&rect](Vector2 s) { rect.SetSizeDelta(s); }, end, duration);
}

Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
  return Tweens::To<float>(
      graphic, [&graphic] { return graphic.Alpha(); }, [&graphic](float a) { graphic.SetAlpha(a); }, alpha,
      duration);
}

// Writes all four channels at each step. With a Fade on the same graphic, whichever moves later in
// the frame decides the alpha.
Tween UiTweens::ColorTo(Graphic& graphic, Color end, float duration) {
  return Tweens::To<Color>(
      graphic, [&graphic] { return graphic.GetColor(); }, [&graphic](Color c) { graphic.SetColor(c); }, end,
      duration);
}

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
  return Tweens::To<float>(
      group, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, alpha, duration);
}

Tween UiTweens::FillAmount(Image& image, float end, float duration) {
  return Tweens::To<float>(
      image, [&image] { return image.FillAmount(); }, [&image](float f) { image.SetFillAmount(f); }, end, duration);
}

}  // namespace engine
