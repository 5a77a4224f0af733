#pragma once

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace Game {

// A tab of the home carousel. Its state runs from 0 (inactive) to 1 (active): the glow and the body image
// take the opacity the curve gives the state at once, while the label grows over the label range and the
// body widens between its two widths, both animated together.
class TransitionalCarouselButton final : public engine::Component {
 public:
  struct Parts {
    engine::RectTransform* container = nullptr;
    engine::Button* button = nullptr;
    engine::Image* selectedGlow = nullptr;
    engine::Image* selectedButtonImage = nullptr;
    engine::RectTransform* labelBody = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetWidthBoundaries(engine::Vector2 widths) { widthBoundaries_ = widths; }
  void SetTransitionEase(engine::AnimationCurve curve) { transitionEase_ = std::move(curve); }
  void SetNormalizedLabelValues(engine::Vector2 range) { normalizedLabelValues_ = range; }
  void SetAnimationDuration(float seconds) { animationDuration_ = seconds; }

  engine::Button* GetButton() const { return button_.Get(); }
  engine::UiEvent<>& OnActivate() { return onActivate_; }
  engine::UiEvent<>& OnDeactivate() { return onDeactivate_; }

  float NormalizedValue() const { return normalizedValue_; }
  // Sets the state and applies it.
  void SetNormalizedValue(float value);
  void UpdateState();
  // The label's scale for a state: nothing up to the range's start, full size from its end.
  static float LabelScale(float state, engine::Vector2 range);

 private:
  engine::WeakRef<engine::RectTransform> container_;
  engine::WeakRef<engine::Button> button_;
  engine::WeakRef<engine::Image> selectedGlow_;
  engine::WeakRef<engine::Image> selectedButtonImage_;
  engine::WeakRef<engine::RectTransform> labelBody_;
  engine::Vector2 widthBoundaries_{200, 400};
  engine::AnimationCurve transitionEase_ = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Vector2 normalizedLabelValues_{0.5f, 1};
  float animationDuration_ = 0.3f;
  float normalizedValue_ = 0;
  engine::Sequence transition_;
  engine::UiEvent<> onActivate_;
  engine::UiEvent<> onDeactivate_;
};

}  // namespace Game
