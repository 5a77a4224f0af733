/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle. Pointer
 * presses and drags become a fraction along an area, then a value, and end in Set like the value
 * setters do. Set clamps, stores and updates the visuals before it calls the listeners, so a
 * listener reads the new value and sees the new anchors.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/ui/AxisValue.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  // Runs the old value through the new range, so listeners hear of it only if clamping or rounding
  // changed it.
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero, so it counts as position 0.
  if (maxValue_ == minValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

// Values outside 0 to 1 are caught by the clamp in Set. In a range of 10 to 20, 0.25 gives 12.5,
// stored as 13 with whole numbers on.
void Slider::SetNormalizedValue(float value) { SetValue(minValue_ + (maxValue_ - minValue_) * value); }

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = MakeWeak(fill);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = MakeWeak(handle);
  UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
  // std::clamp needs its low bound first, so the bounds are sorted and a range given as 10 to 0
  // still works.
  float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) clamped = std::round(clamped);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Needed even when the value stays: a 5 moves from 0.5 to 0.25 when the range grows from 0..10
  // to 0..20.
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  // Reversed directions count from the far end: RightToLeft at 0.25 puts the handle at 0.75 and
  // the fill from 0.75 to 1.
  const float normalized = Reversed() ? 1 - NormalizedValue() : NormalizedValue();
  if (RectTransform* fill = fill_.Get()) {
    Vector2 min = fill->AnchorMin();
    Vector2 max = fill->AnchorMax();
    AxisValue(min, axis) = Reversed() ? normalized : 0;
    AxisValue(max, axis) = Reversed() ? 1 : normalized;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handle_.Get()) {
    Vector2 min = handle->AnchorMin();
    Vector2 max = handle->AnchorMax();
    AxisValue(min, axis) = normalized;
    AxisValue(max, axis) = normalized;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateFromPointer(Vector2 screenPoint) {
  // The area the handle or the fill moves in, else the slider itself.
  const RectTransform* area = RectTransform::Of(GetGameObject());
  // A parent that is not a RectTransform makes the cast null, and the pointer is then ignored.
  if (RectTransform* handle = handle_.Get(); handle && handle->Parent()) area = dynamic_cast<RectTransform*>(handle->Parent());
  else if (RectTransform* fill = fill_.Get(); fill && fill->Parent()) area = dynamic_cast<RectTransform*>(fill->Parent());
  if (area == nullptr) return;
  const int axis = Axis();
  const float size = AxisValue(area->Size(), axis);
  if (size <= 0) return;
  const Vector2 local = area->ScreenToLocalPoint(screenPoint);
  // With a rectangle starting at -50 and 200 long, local 0 gives 0.25; positions beyond the ends
  // stick to 0 or 1.
  const float along = std::clamp((AxisValue(local, axis) - AxisValue(area->GetRect().Min(), axis)) / size, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsActiveAndEnabled() && IsInteractable()) UpdateFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsActiveAndEnabled() && IsInteractable()) UpdateFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

}  // namespace engine
