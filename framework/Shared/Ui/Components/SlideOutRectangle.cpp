/*
 * Moves a body between an in and an out position that Awake works out once from its size, scale
 * and place. SetSliderState does the moving; the toggles chain it with a wait, carrying the
 * caller's callback along until the slide in has ended. The slide is a tween on the body and the
 * wait a tween on the component, so the two can be killed apart.
 */
#include "framework/Shared/Ui/Components/SlideOutRectangle.h"

#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"

namespace Corvath::Ui {

engine::Vector2 SlideOutRectangle::DirectionOf(SlidingDirection direction) {
  switch (direction) {
    case SlidingDirection::Upside:
      return {0, 1};
    case SlidingDirection::Downside:
      return {0, -1};
    case SlidingDirection::Left:
      return {-1, 0};
    case SlidingDirection::Right:
      return {1, 0};
  }
  return {};
}

void SlideOutRectangle::Awake() {
  isCurrentlyActive_ = isActiveAtStartup;
  engine::RectTransform* body = slidingBody.Get();
  if (body == nullptr) return;
  const bool vertical = slidingDirection == SlidingDirection::Upside || slidingDirection == SlidingDirection::Downside;
  const float extent = vertical ? body->Size().y * body->LocalScale().y : body->Size().x * body->LocalScale().x;
  transitionVector_ = DirectionOf(slidingDirection) * (extent * normalizedSlidingPart);
  // The anchor lies midway between in and out. A body 100 high sliding up with part 1 that starts
  // in at y gets its anchor at y + 50 and its out end at y + 100; starting out, the anchor is at y
  // - 50.
  const engine::Vector2 half = transitionVector_ * 0.5f;
  slidingAnchor_ = isCurrentlyActive_ ? body->AnchoredPosition() - half : body->AnchoredPosition() + half;
}

void SlideOutRectangle::SetSliderState(bool isOut, float duration, Callback callback) {
  // Fired only on a change, before the flag flips, so a listener that asks IsCurrentlyOut still
  // gets the old state.
  if (isOut && !isCurrentlyActive_) onTogglingOn_.Invoke();
  if (!isOut && isCurrentlyActive_) onTogglingOff_.Invoke();
  isCurrentlyActive_ = isOut;
  engine::RectTransform* body = slidingBody.Get();
  if (body == nullptr) {
    if (callback) callback();
    return;
  }
  const engine::Vector2 beyond = DirectionOf(slidingDirection) * additionalSlideValue;
  const engine::Vector2 half = transitionVector_ * 0.5f;
  const engine::Vector2 end = isOut ? slidingAnchor_ + half + beyond : slidingAnchor_ - half - beyond;
  engine::Tweens::KillByTarget(*body);
  engine::UiTweens::AnchoredMove(*body, end, duration).SetEase(slidingEaseType).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void SlideOutRectangle::ToggleSliderFor(float isOnDuration, Callback callback) {
  if (isCurrentlyActive_) {
    SlideInAfter(isOnDuration, std::move(callback));
    return;
  }
  // The wait begins when the slide out completes, so its time is not shortened by the slide.
  SetSliderState(true, [this, isOnDuration, callback = std::move(callback)]() mutable {
    SlideInAfter(isOnDuration, std::move(callback));
  });
}

void SlideOutRectangle::SlideInAfter(float seconds, Callback callback) {
  // Targeting the component lets OnDestroy finish the wait separately from the slide.
  engine::Tweens::DelayedCall(
      seconds, [this, callback = std::move(callback)]() mutable { SetSliderState(false, std::move(callback)); },
      /*unscaled=*/true)
      .SetTarget(*this);
}

void SlideOutRectangle::OnDestroy() {
  // The pending wait first: completing it starts the slide in, which the body's completion then finishes.
  engine::Tweens::KillByTarget(*this, /*complete=*/true);
  if (engine::RectTransform* body = slidingBody.Get()) engine::Tweens::KillByTarget(*body, /*complete=*/true);
}

}  // namespace Corvath::Ui
