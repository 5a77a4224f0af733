/*
 * Holds the range, value and direction of a slider control together with weak references to the
 * two rectangles that show it. The public value setters share one private Set and differ only in
 * whether listeners are called. Changes of range, direction or rectangle refresh the visuals as
 * well, so callers have no separate update step.
 */
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set by pressing or dragging along it. The fill rectangle's
// anchors stretch to the value and the handle's anchors sit at it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);
  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  // Still clamps, rounds and moves the visuals; it suits code that copies a model into the slider
  // and must not trigger its own listener.
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  // Takes a fraction of the range, 0 at the minimum and 1 at the maximum, and notifies like
  // SetValue.
  void SetNormalizedValue(float value);
  UiEvent<float>& OnValueChanged() { return onValueChanged_; }

  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void UpdateFromPointer(Vector2 screenPoint);
  // The component index given to AxisValue: 0 for the two horizontal directions, 1 for the
  // vertical ones.
  int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  // True where the minimum sits at anchor 1 instead of 0.
  bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0;
  UiEvent<float> onValueChanged_;
  WeakRef<RectTransform> fill_;
  WeakRef<RectTransform> handle_;
};

}  // namespace engine
