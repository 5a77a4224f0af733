#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/objects/Component.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything a canvas draws: a colour, whether it takes pointer hits, and its rectangle. Drawing
// itself belongs to the renderer, which reads EffectiveColor(), ScreenRect() and the subclass's settings.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // A colour multiplier owned by the selectable that drives this graphic (its colour tint), kept apart
  // from the colour that game code and tweens set.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // The colour to draw: colour x tint, with the alpha also multiplied by the canvas groups above.
  Color EffectiveColor() const;
  // The same for a renderer that has worked out the canvas groups' alpha (CanvasGroup::AlphaFor) itself.
  Color EffectiveColor(float groupAlpha) const;

  RectTransform& GetRectTransform() const;
  // The nearest enabled canvas at or above this object, or null.
  Canvas* GetCanvas() const;
  Rect ScreenRect() const;

  // Whether the screen point (pixels, origin top-left) lands on this graphic's shape (its rectangle).
  virtual bool ContainsScreenPoint(Vector2 screenPoint) const;
  // On the shape and not clipped away by a mask above it.
  bool Raycast(Vector2 screenPoint) const;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
