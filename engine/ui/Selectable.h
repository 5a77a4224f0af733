#pragma once

#include "engine/core/Lifetime.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// Tints of a selectable's target graphic per state (multiplied by `colorMultiplier`).
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

// Base of the controls: interactable or not (also not under a canvas group that forbids interaction), and
// a colour tint of the target graphic (by default the graphic on the same object) that follows the state.
// Tints apply at once, without a cross-fade.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable here and allowed by the canvas groups above.
  bool IsInteractable() const;

  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition transition);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  State CurrentState() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect() override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Canvas groups may change interactability at any time; the tint follows once a frame.
  void LateUpdate() override;
  void ApplyTint();

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  WeakRef<Graphic> targetGraphic_;
  bool targetGraphicSet_ = false;
  bool pressed_ = false;
  bool over_ = false;
};

}  // namespace engine
