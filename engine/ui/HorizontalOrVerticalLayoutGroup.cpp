/*
 * Measures a row or column of children, then places them, one axis at a time. CalculateAlongAxis
 * fills childSizes_ and the totals for an axis and SetChildrenAlongAxis reads both back, so the
 * inputs of an axis have to run before its placement. The horizontal input comes first of all,
 * since it also gathers the child list that the later steps walk. Along the row or column the
 * sizes add up; across it the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/AxisValue.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalculateAlongAxis(0);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const {
  ChildSizes sizes{};
  if (controlSize_[axis]) {
    const LayoutUtility::Sizes measured = LayoutUtility::GetSizes(child, axis);
    sizes = {measured.min, measured.preferred, measured.flexible};
  } else {
    const float size = AxisValue(child.SizeDelta(), axis);
    sizes = {size, size, 0};
  }
  // This reaches uncontrolled children too: their flexible size becomes 1, which widens the slot
  // they are aligned in.
  if (forceExpand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
  const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
  float totalMin = padding;
  float totalPreferred = padding;
  float totalFlexible = 0;
  const bool cross = IsCrossAxis(axis);
  std::vector<ChildSizes>& childSizes = childSizes_[axis];
  childSizes.clear();
  for (const RectTransform* child : RectChildren()) {
    const ChildSizes sizes = childSizes.emplace_back(GetChildSizes(*child, axis));
    if (cross) {
      totalMin = std::max(sizes.min + padding, totalMin);
      totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
      totalFlexible = std::max(sizes.flexible, totalFlexible);
    } else {
      totalMin += sizes.min + spacing_;
      totalPreferred += sizes.preferred + spacing_;
      totalFlexible += sizes.flexible;
    }
  }
  if (!cross && !RectChildren().empty()) {
    // The loop adds a spacing after the last child as well. Heights of 100 and 50 with spacing 5
    // and padding 70 come to 230, and taking one spacing off gives 225.
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const float size = AxisValue(Rect().Size(), axis);
  const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
  const float alignment = AlignmentOnAxis(axis);

  auto place = [&](RectTransform& child, float position, float childSize) {
    if (controlSize_[axis]) {
      SetChildAlongAxis(child, axis, position, childSize);
    } else {
      // Here childSize is only a slot: a child 10 high in a slot of 100, aligned to the middle,
      // starts 45 into it.
      SetChildAlongAxis(child, axis, position + (childSize - AxisValue(child.SizeDelta(), axis)) * alignment);
    }
  };

  const auto& children = RectChildren();
  auto sizesOf = [&](std::size_t i) {
    const auto& found = childSizes_[axis];
    // Cached sizes pair with the children by index, so a differing count means measuring anew.
    return found.size() == children.size() ? found[i] : GetChildSizes(*children[i], axis);
  };
  if (IsCrossAxis(axis)) {
    const float inner = size - padding;
    for (std::size_t i = 0; i < children.size(); ++i) {
      RectTransform* child = children[i];
      const ChildSizes sizes = sizesOf(i);
      // In a column 400 wide with 30 of padding, a flexible child gets 370, while an inflexible
      // one that prefers 200 stays at 200.
      const float space = std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(sizes.min, size) : sizes.preferred);
      place(*child, StartOffset(axis, space), space);
    }
    return;
  }

  float position = axis == 0 ? Padding().left : Padding().top;
  float flexibleMultiplier = 0;
  const float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    // Alignment matters only if no child can absorb the surplus. Otherwise it is shared out: 150
    // left over at a total flexible size of 3 gives 50 per unit.
    if (TotalFlexible(axis) == 0) position = StartOffset(axis, TotalPreferred(axis) - padding);
    else flexibleMultiplier = surplus / TotalFlexible(axis);
  }
  float minToPreferred = 0;
  if (TotalMin(axis) != TotalPreferred(axis)) {
    // With totals of 100 min and 200 preferred, a size of 150 puts each child halfway between its
    // two sizes. Below the total min the clamp gives 0, so children keep their min and run past
    // the edge.
    minToPreferred = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform* child = children[i];
    const ChildSizes sizes = sizesOf(i);
    const float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
    place(*child, position, childSize);
    position += childSize + spacing_;
  }
}

}  // namespace engine
