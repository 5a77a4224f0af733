/*
 * Works out one visual state from pointer events and settings, and tints a target graphic to
 * match. The pointer handlers only switch the pressed and over flags, then ApplyTint derives the
 * state afresh. LateUpdate repeats that each frame, so a change in the canvas groups shows without
 * any event reaching this component.
 */
#include "engine/ui/Selectable.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ApplyTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Selectable::SetTransition(Transition transition) {
  transition_ = transition;
  ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ApplyTint();
}

// The flag tells a target set to null, which means no tinting, from one that was not set, which
// falls back to the graphic on the same object.
Graphic* Selectable::TargetGraphic() const { return targetGraphicSet_ ? targetGraphic_.Get() : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // Has to run before the target is replaced, or the old graphic would keep its last tint.
  if (Graphic* old = TargetGraphic()) old->SetTint(Color::White());
  targetGraphic_ = MakeWeak(graphic);
  targetGraphicSet_ = true;
  ApplyTint();
}

Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  // Pressed but moved off shows as normal; the flag stays, so coming back shows pressed again.
  if (pressed_ && over_) return State::Pressed;
  if (over_) return State::Highlighted;
  return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  over_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  over_ = false;
  ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  // Forgets a press or hover in progress, so it doesn't show again on the next enable.
  pressed_ = false;
  over_ = false;
  ApplyTint();
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::ApplyTint() {
  Graphic* graphic = TargetGraphic();
  if (graphic == nullptr) return;
  if (transition_ != Transition::ColorTint) {
    graphic->SetTint(Color::White());
    return;
  }
  Color tint = colors_.normalColor;
  switch (CurrentState()) {
    case State::Normal: break;
    case State::Highlighted: tint = colors_.highlightedColor; break;
    case State::Pressed: tint = colors_.pressedColor; break;
    case State::Disabled: tint = colors_.disabledColor; break;
  }
  const float m = colors_.colorMultiplier;
  // The multiplier scales alpha too, so 0.5 also halves the opacity.
  graphic->SetTint({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
}

}  // namespace engine
