/*
 * Works out how a graphic looks and where it can be hit from its own settings and its ancestors:
 * group alpha, the nearest live canvas and the masks above.
 */
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::EffectiveColor() const { return EffectiveColor(CanvasGroup::AlphaFor(GetGameObject())); }

Color Graphic::EffectiveColor(float groupAlpha) const {
  Color color = color_ * tint_;
  // Only alpha takes the group factor: colour alpha 0.5 with a white tint under a group alpha of
  // 0.5 gives 0.25.
  color.a *= groupAlpha;
  return color;
}

RectTransform& Graphic::GetRectTransform() const {
  auto* rect = RectTransform::Of(GetGameObject());
  if (rect == nullptr) throw std::logic_error("a UI graphic needs a rect transform on '" + GetGameObject().Name() + "'");
  return *rect;
}

Canvas* Graphic::GetCanvas() const {
  for (const Transform* at = &GetTransform(); at != nullptr; at = at->Parent()) {
    Canvas* canvas = at->GetGameObject().GetComponent<Canvas>();
    if (canvas && canvas->IsActiveAndEnabled()) return canvas;
  }
  return nullptr;
}

Rect Graphic::ScreenRect() const { return GetRectTransform().ScreenRect(); }

bool Graphic::ContainsScreenPoint(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

bool Graphic::Raycast(Vector2 screenPoint) const {
  // The rectangle is tested first, so the clip regions are gathered only for points that land on
  // it.
  return ContainsScreenPoint(screenPoint) && Clipping::Allows(Clipping::RegionsFor(GetTransform()), screenPoint);
}

}  // namespace engine
