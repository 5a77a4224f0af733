/*
 * Shared groundwork for layout groups: it gathers the children, stores the totals per axis and
 * turns alignment and padding into positions. The horizontal input is the one place that refreshes
 * the child list, so it has to run before anything that reads RectChildren.
 */
#include "engine/ui/LayoutGroup.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "engine/ui/AxisValue.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_.clear();
  for (Transform* child : Rect().Children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (rect && rect->GetGameObject().ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(*rect)) children_.push_back(rect);
  }
}

RectTransform& LayoutGroup::Rect() const {
  auto* rect = RectTransform::Of(GetGameObject());
  if (rect == nullptr) throw std::logic_error("a layout group needs a rect transform on '" + GetGameObject().Name() + "'");
  return *rect;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totals_[axis] = {min, preferred, flexible};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFraction(childAlignment_);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
  // A block of 200 centred in a width of 400 with padding 10 and 20 leaves 170, so it starts at 10
  // + 85 = 95. A block too large makes this negative, and any alignment but the start then moves
  // it out past the padding.
  const float surplus = AxisValue(Rect().Size(), axis) - (requiredSpaceWithoutPadding + padding);
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  const auto edge = axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
  if (size < 0) {
    child.SetInsetFromParentEdge(edge, position);
  } else {
    child.SetInsetAndSizeFromParentEdge(edge, position, size);
  }
}

}  // namespace engine
