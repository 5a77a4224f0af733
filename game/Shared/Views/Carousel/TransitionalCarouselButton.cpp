/*
 * Draws a carousel tab for a state between 0 and 1. Setting the state stores it and redraws the
 * tab: the two images take their opacity at once, while the label's scale and the body's width are
 * tweened in one sequence. A redraw needs four parts, the button not among them, and replaces the
 * sequence still running.
 */
#include "game/Shared/Views/Carousel/TransitionalCarouselButton.h"

#include <algorithm>

#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"

namespace Game {

void TransitionalCarouselButton::SetParts(const Parts& parts) {
  container_ = engine::MakeWeak(parts.container);
  button_ = engine::MakeWeak(parts.button);
  selectedGlow_ = engine::MakeWeak(parts.selectedGlow);
  selectedButtonImage_ = engine::MakeWeak(parts.selectedButtonImage);
  labelBody_ = engine::MakeWeak(parts.labelBody);
}

void TransitionalCarouselButton::SetNormalizedValue(float value) {
  normalizedValue_ = value;
  UpdateState();
}

float TransitionalCarouselButton::LabelScale(float state, engine::Vector2 range) {
  // An empty or reversed range becomes a step at its end, which also avoids dividing by zero. With
  // {0.5, 1}, state 0.75 gives 0.5.
  if (range.y <= range.x) return state >= range.y ? 1.0f : 0.0f;
  return std::clamp((state - range.x) / (range.y - range.x), 0.0f, 1.0f);
}

void TransitionalCarouselButton::UpdateState() {
  engine::Image* glow = selectedGlow_.Get();
  engine::Image* image = selectedButtonImage_.Get();
  engine::RectTransform* label = labelBody_.Get();
  engine::RectTransform* container = container_.Get();
  if (glow == nullptr || image == nullptr || label == nullptr || container == nullptr) return;
  // Stopped first, or two sequences would drive the same label and container.
  transition_.Kill();
  normalizedValue_ = std::clamp(normalizedValue_, 0.0f, 1.0f);
  const float alpha = transitionEase_.Evaluate(normalizedValue_);
  glow->SetColor(glow->GetColor().WithAlpha(alpha));
  image->SetColor(image->GetColor().WithAlpha(alpha));
  const float scale = LabelScale(normalizedValue_, normalizedLabelValues_);
  // Linear in the state, without the curve: {200, 400} at 0.25 gives 250.
  const float width = widthBoundaries_.x + (widthBoundaries_.y - widthBoundaries_.x) * normalizedValue_;
  transition_ = engine::Tweens::NewSequence()
                    .Append(engine::TransformTweens::Scale(*label, scale, animationDuration_))
                    .Join(engine::UiTweens::SizeDelta(*container, {width, container->SizeDelta().y}, animationDuration_))
                    .SetUpdate(true)
                    .SetTarget(*this);
}

}  // namespace Game
